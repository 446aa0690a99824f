#include "platform/api/Drawing.h"
#include "platform/gfx/Device.h"

namespace plat {
namespace detail {

// A null bitmap gets an empty picture of its own, so the context draws nothing instead of failing.
MemoryDeviceHolder::MemoryDeviceHolder(const Bitmap& bitmap)
    : heldBitmap(bitmap.isNull() ? Bitmap::create(0, 0) : bitmap),
      heldDevice(std::make_unique<gfx::ImageDevice>(*heldBitmap.image())) {}

MemoryDeviceHolder::~MemoryDeviceHolder() = default;

} // namespace detail

MemoryDC::MemoryDC(const Bitmap& bitmap)
    : MemoryDeviceHolder(bitmap),
      DeviceContext(*heldDevice, Point{}, Rect::fromSize(0, 0, bitmap.size().width, bitmap.size().height)) {}

MemoryDC::~MemoryDC() = default;

} // namespace plat
