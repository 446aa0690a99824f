/*
 * Runs a menu as a modal message loop: an entry function checks the window, opens or selects a
 * first place, and run then takes messages until something sets done_. Keys and mouse presses
 * change the selected place and the open popup; choosing an item only records it, and finish tells
 * the window after the popup is closed. The selected bar item lives in the session's menu table,
 * where the frame painter reads it. The table's tracking flag keeps a second loop from starting
 * while one is active.
 */
#include "platform/wm/MenuLoop.h"

#include "platform/api/Keys.h"
#include "platform/controls/Mnemonic.h"
#include "platform/wm/MenuLayout.h"
#include "platform/wm/MenuPopup.h"
#include "platform/wm/Session.h"
#include "platform/wm/SystemMenu.h"

#include <algorithm>
#include <optional>

namespace plat::wm {

namespace {

constexpr int SystemPlace = -1; // the system menu's place in the Left/Right cycle, after the bar items
constexpr int F10 = key::F1 + 9;

struct Choice {
    bool system = false; // a system-menu item: its id is a syscmd code
    int id = 0;
};

enum class HitKind {
    Outside,
    PopupItem, // item is the popup's item, -1 on a separator or the border
    BarItem,   // item is the bar's item
    SystemBox
};
struct Hit {
    HitKind kind = HitKind::Outside;
    int item = -1;
};

// Keeps handles instead of pointers, because dispatched messages and filters can destroy the
// window or change its menu while the loop runs. owner(), bar() and popup() look them up afresh
// and give null once the object is gone.
class MenuLoop {
public:
    MenuLoop(Session& s, WindowObject& owner) : s_(s), owner_(owner.handle), bar_(owner.menu) {
        s_.menus().tracking = true;
    }
    ~MenuLoop();
    MenuLoop(const MenuLoop&) = delete;
    MenuLoop& operator=(const MenuLoop&) = delete;

    // Selects a place (a bar item or SystemPlace) and opens its popup unless it is a command.
    void open(int place, bool byKeyboard);
    // Selects a bar item without opening it.
    void select(int place);
    // A letter: chooses or opens the item with that mnemonic in the open popup, else on the bar.
    void onMnemonic(int code);
    // The press that opened a command on the bar was already released: it is a complete click.
    void chooseSelectedBarCommand();
    void run();

private:
    WindowObject* owner() const { return s_.find(owner_); }
    const MenuObject* bar() const { return s_.menus().find(bar_); }
    const MenuObject* popup() const { return s_.menus().find(view_.menu); }
    const MenuItem* barItem(int place) const {
        const MenuObject* menu = bar();
        return menu && place >= 0 && place < int(menu->items.size()) ? &menu->items[std::size_t(place)]
                                                                     : nullptr;
    }
    bool hasSystemMenu() const {
        const WindowObject* o = owner();
        return o && (o->style & style::SysMenu) && !LayoutFrame(*o).systemBox.isEmpty();
    }

    void selectBarItem(int index);
    void closePopup();
    void selectPopupItem(int index);
    void stepPopup(int direction);
    void stepPlace(int direction);
    void choose(const MenuItem& item, bool system);
    bool handle(const Message& m);
    void onKey(int code);
    void onMouse(MessageId id, Point screen);
    Hit hitTest(Point screen) const;
    void finish();

    Session& s_;
    Wnd owner_;
    Menu bar_;
    // This is -2, which is neither a bar index nor SystemPlace.
    int place_ = SystemPlace - 1; // nothing selected
    PopupView view_;              // the open popup; no menu when none is open
    Wnd popupWindow_;
    Menu systemMenu_; // made for this loop while the system menu is open
    std::uint32_t openedAt_ = 0;
    bool done_ = false;
    std::optional<Choice> choice_;
};

// Repeats the cleanup of finish so that a loop that never ran also leaves nothing behind; after
// finish these steps find nothing left to do. The tracking flag is cleared only here, so it is
// still set while finish sends a system command.
MenuLoop::~MenuLoop() {
    closePopup();
    selectBarItem(-1);
    if (s_.capture() == owner_) s_.setCapture({});
    s_.menus().tracking = false;
}

void MenuLoop::selectBarItem(int index) {
    MenuTable& menus = s_.menus();
    // For -1 the window is not compared, since no selection belongs to no window. Returning early
    // avoids redrawing the frame when nothing changes.
    if (menus.selectedBarItem == index && (index < 0 || menus.selectedWindow == owner_)) return;
    menus.selectedWindow = index >= 0 ? owner_ : Wnd{};
    menus.selectedBarItem = index;
    if (WindowObject* o = owner()) o->frameDirty = true;
}

void MenuLoop::select(int place) {
    closePopup();
    place_ = place;
    selectBarItem(place);
}

void MenuLoop::closePopup() {
    // The window may already have been destroyed by someone else, hence the lookup.
    if (s_.find(popupWindow_)) s_.destroy(popupWindow_);
    popupWindow_ = {};
    view_ = {};
    // Only the system menu is destroyed, as it was built for this loop. A bar item's popup belongs
    // to the bar and stays.
    if (systemMenu_) s_.menus().destroy(systemMenu_);
    systemMenu_ = {};
}

int FirstSelectable(const MenuObject& menu) {
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        if (menu.items[i].selectable()) return int(i);
    }
    return -1;
}

// Any popup that is open is closed first, so there is one at most. For a command or a grayed item
// the place is selected but view_.menu stays empty, and the other methods read that as no popup
// open.
void MenuLoop::open(int place, bool byKeyboard) {
    WindowObject* o = owner();
    if (!o) return;
    closePopup();
    place_ = place;
    openedAt_ = s_.tickCount();
    FrameLayout frame = LayoutFrame(*o);
    Point at;
    std::string title;
    if (place == SystemPlace) {
        selectBarItem(-1);
        systemMenu_ = BuildSystemMenu(s_.menus(), *o);
        view_.menu = systemMenu_;
        // Layout positions count from the window's corner, so the window's own position is added.
        // With the window at (100, 50), an item at left 46 in a bar ending at 40 puts its popup at
        // (146, 90); the system menu hangs below the caption in the same way.
        at = {o->rect.left + frame.systemBox.left, o->rect.top + frame.caption.bottom};
        title = "System Menu";
    } else {
        selectBarItem(place);
        const MenuObject* menu = bar();
        if (!menu || place >= int(menu->items.size())) return;
        const MenuItem& item = menu->items[std::size_t(place)];
        if (item.kind != MenuItemKind::Popup || item.grayed) return;
        view_.menu = item.popup;
        Rect r = LayoutMenuBar(*menu, frame.menuBar)[std::size_t(place)];
        at = {o->rect.left + r.left, o->rect.top + frame.menuBar.bottom};
        title = controls::ParseMnemonic(item.text).shown;
    }
    const MenuObject* shown = popup();
    // The keyboard needs a starting item for Enter and the arrows; with the mouse, nothing is
    // selected until the pointer reaches an item.
    view_.selected = byKeyboard && shown ? FirstSelectable(*shown) : -1;
    popupWindow_ = OpenMenuPopup(s_, view_, owner_, at, title);
}

void MenuLoop::selectPopupItem(int index) {
    if (view_.selected == index) return;
    view_.selected = index;
    if (WindowObject* p = s_.find(popupWindow_)) s_.invalidate(*p, nullptr, false);
}

void MenuLoop::stepPopup(int direction) {
    const MenuObject* menu = popup();
    if (!menu || menu->items.empty()) return;
    int n = int(menu->items.size());
    int i = view_.selected;
    // With nothing selected, the start lies just outside the list: of four items, Down goes from
    // -1 to 0 and Up from 4 to 3.
    if (i < 0) i = direction > 0 ? -1 : n;
    // One round at most, so a menu of nothing but separators ends without a change.
    for (int tries = 0; tries < n; ++tries) {
        // The added n keeps the remainder from being negative: from 0 upward in four items, -1
        // becomes 3.
        i = ((i + direction) % n + n) % n;
        if (menu->items[std::size_t(i)].selectable()) {
            selectPopupItem(i);
            return;
        }
    }
}

// Left and Right go round the bar items and the system menu.
void MenuLoop::stepPlace(int direction) {
    std::vector<int> places;
    if (const MenuObject* menu = bar()) {
        for (std::size_t i = 0; i < menu->items.size(); ++i) {
            if (menu->items[i].selectable()) places.push_back(int(i));
        }
    }
    if (hasSystemMenu()) places.push_back(SystemPlace);
    if (places.empty()) return;
    auto it = std::find(places.begin(), places.end(), place_);
    int at = it == places.end() ? 0 : int(it - places.begin());
    int n = int(places.size());
    // With bar items 0, 1 and 3 and a system menu, places is {0, 1, 3, -1}: Right from 3 gives the
    // system menu and Right again gives 0, while Left from 0 wraps to the system menu.
    int next = places[std::size_t(((at + direction) % n + n) % n)];
    // An open popup carries over to the next place, and a closed bar stays closed. The system menu
    // is opened either way, because selecting it alone would show nothing on the bar. Stepping
    // onto a command closes the popup, so the steps after it only select.
    if (view_.menu || next == SystemPlace) {
        open(next, true);
    } else {
        select(next);
    }
}

void MenuLoop::choose(const MenuItem& item, bool system) {
    // A grayed item leaves done_ unset, so the menu stays open.
    if (item.grayed || !item.selectable()) return;
    if (item.kind == MenuItemKind::Popup) return; // popups open; they are never chosen
    choice_ = Choice{system, item.id};
    done_ = true;
}

void MenuLoop::chooseSelectedBarCommand() {
    const MenuItem* item = barItem(place_);
    if (item && item->kind == MenuItemKind::Command) {
        choose(*item, false);
        done_ = true; // a grayed command: the click is over and nothing happens
    }
}

void MenuLoop::onMnemonic(int code) {
    const MenuObject* menu = view_.menu ? popup() : bar();
    if (!menu) return;
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        if (!item.selectable() || MnemonicKeyOf(item) != code) continue;
        if (view_.menu) {
            selectPopupItem(int(i));
            // The handles are equal only while the system menu is the open popup; otherwise
            // systemMenu_ is empty and view_.menu is not. The result decides whether finish sends
            // a system command or posts an ordinary one.
            choose(item, systemMenu_ == view_.menu);
        } else if (item.kind == MenuItemKind::Popup) {
            open(int(i), true);
        } else {
            select(int(i));
            choose(item, false);
        }
        return;
    }
    s_.beep();
}

void MenuLoop::onKey(int code) {
    const MenuObject* menu = popup();
    switch (code) {
    case key::Escape:
    case F10:
        // choice_ stays empty, so finish closes the menu without telling the window anything.
        done_ = true;
        return;
    case key::Left:
    case key::Right:
        stepPlace(code == key::Right ? 1 : -1);
        return;
    case key::Up:
    case key::Down:
        if (menu) {
            stepPopup(code == key::Down ? 1 : -1);
        } else if (place_ >= 0) {
            open(place_, true);
        }
        return;
    case key::Enter:
        if (menu && view_.selected >= 0) {
            choose(menu->items[std::size_t(view_.selected)], systemMenu_ == view_.menu);
        } else if (const MenuItem* item = menu ? nullptr : barItem(place_)) {
            if (item->kind == MenuItemKind::Popup) {
                open(place_, true);
            } else {
                choose(*item, false);
            }
        }
        return;
    default:
        if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) onMnemonic(code);
        return;
    }
}

Hit MenuLoop::hitTest(Point screen) const {
    // The popup is tested first because it can lie over its owner. Its border still counts as a
    // popup hit with item -1, so a press there does not close the menu as a press outside would.
    if (const WindowObject* p = s_.find(popupWindow_); p && p->rect.contains(screen)) {
        Point origin = s_.clientOriginOnScreen(*p);
        Point client{screen.x - origin.x, screen.y - origin.y};
        const MenuObject* menu = popup();
        return {HitKind::PopupItem, menu ? MenuItemAt(*menu, LayoutPopup(*menu).items, client) : -1};
    }
    const WindowObject* o = owner();
    if (!o || !o->rect.contains(screen)) return {};
    Point local{screen.x - o->rect.left, screen.y - o->rect.top};
    switch (HitTestFrame(*o, local)) {
    case HitArea::SystemBox:
        return {HitKind::SystemBox, -1};
    case HitArea::MenuBar: {
        const MenuObject* menu = bar();
        if (!menu) return {};
        int item = MenuItemAt(*menu, LayoutMenuBar(*menu, LayoutFrame(*o).menuBar), local);
        // A press on a separator or on the empty end of the bar counts as outside and ends the
        // loop.
        return item >= 0 ? Hit{HitKind::BarItem, item} : Hit{};
    }
    default:
        return {};
    }
}

void MenuLoop::onMouse(MessageId id, Point screen) {
    Hit hit = hitTest(screen);
    const MenuObject* menu = popup();
    if (id == msg::MouseMove) {
        if (hit.kind == HitKind::PopupItem && hit.item >= 0) selectPopupItem(hit.item);
        // Moving along the bar switches items only while a popup is open or the button is held.
        // After F10 alone, a passing pointer leaves the keyboard's selection as it is.
        bool following = bool(view_.menu) || s_.keyDown(key::LButton);
        if (hit.kind == HitKind::BarItem && hit.item != place_ && following) open(hit.item, false);
        return;
    }
    if (id == msg::LButtonUp) {
        if (hit.kind == HitKind::PopupItem && hit.item >= 0 && menu) {
            choose(menu->items[std::size_t(hit.item)], systemMenu_ == view_.menu);
        } else if (hit.kind == HitKind::BarItem && hit.item == place_ && !view_.menu && barItem(hit.item)) {
            choose(*barItem(hit.item), false);
        }
        return;
    }
    switch (hit.kind) { // a press
    case HitKind::PopupItem:
        if (hit.item >= 0) selectPopupItem(hit.item);
        return;
    case HitKind::BarItem:
        if (hit.item == place_ && view_.menu) {
            done_ = true; // a press on the open popup's own item closes it
        } else {
            open(hit.item, false);
        }
        return;
    case HitKind::SystemBox:
        if (place_ == SystemPlace && view_.menu) {
            // A second press on the box soon after the menu opened counts as a double click and
            // chooses Close; a later one merely closes the menu.
            bool twice =
                s_.tickCount() - openedAt_ <= std::uint32_t(GetSystemMetric(Metric::DoubleClickTime));
            if (twice) choice_ = Choice{true, syscmd::Close};
            done_ = true;
        } else {
            open(SystemPlace, false);
        }
        return;
    case HitKind::Outside:
        done_ = true;
        return;
    }
}

// Returns false for what the loop has no use for, and run dispatches those messages as usual, so
// windows keep working while a menu is open.
bool MenuLoop::handle(const Message& m) {
    switch (m.id) {
    case msg::KeyDown:
    case msg::SysKeyDown:
        onKey(int(m.p1));
        return true;
    case msg::KeyUp:
    case msg::Char:
        return true;
    case msg::LButtonDown:
    // The second press of a double click arrives under its own id and must count as a press, or
    // the double click on the system box would be missed.
    case msg::LButtonDblClk:
    case msg::LButtonUp:
    case msg::MouseMove:
        onMouse(m.id, m.cursor);
        return true;
    case msg::NcLButtonDown:
    case msg::NcLButtonDblClk:
        onMouse(msg::LButtonDown, UnpackPoint(m.p2));
        return true;
    default:
        return false;
    }
}

// done_ can be set before the call, when the click or key that started the loop already chose a
// command; the loop is then skipped and finish delivers the choice at once.
void MenuLoop::run() {
    // Capture brings presses outside the window here too, which is how they can close the menu.
    s_.setCapture(owner_);
    while (!done_ && owner()) {
        Message m;
        if (!s_.getMessage(m)) {
            s_.postQuit(int(m.p1)); // the program's own loop must see the quit too
            break;
        }
        // A filter that takes the message keeps it from both the menu and its window.
        if (s_.callFilters(filtercode::Menu, m)) continue;
        if (!handle(m)) s_.dispatch(m);
    }
    finish();
}

// Closes the menu, drops what is left of the keystroke or click that ended it (a character, a key or
// button release) and tells the window what was chosen.
void MenuLoop::finish() {
    closePopup();
    selectBarItem(-1);
    if (s_.capture() == owner_) s_.setCapture({});
    Message m;
    // Each message is looked at before it is removed, so the first of another kind ends the
    // clearing and stays queued.
    while (s_.peekMessage(m, false) && (m.id == msg::Char || m.id == msg::KeyUp || m.id == msg::LButtonUp))
        s_.peekMessage(m, true);
    if (!choice_ || !owner()) return;
    // A system command is sent and handled before finish returns; an ordinary command is posted
    // and waits in the queue until after the menu call has ended.
    if (choice_->system) {
        s_.send(owner_, msg::SysCommand, std::uintptr_t(choice_->id), 0);
    } else {
        s_.post(owner_, msg::Command, MakeWords(unsigned(choice_->id), 0), 0);
    }
}

bool CanTrack(Session& s, const WindowObject& w) {
    return !s.menus().tracking && !w.isChild() && w.enabled() && s.isVisible(w);
}

int BarItemWithMnemonic(const MenuObject& bar, int code) {
    for (std::size_t i = 0; i < bar.items.size(); ++i) {
        if (bar.items[i].selectable() && MnemonicKeyOf(bar.items[i]) == code) return int(i);
    }
    return -1;
}

} // namespace

// Returns once the menu is closed again, with true if a loop ran, whether or not something was
// chosen; false means that no menu was opened.
bool TrackMenuFromMouse(Session& s, WindowObject& w, HitArea area, Point screen) {
    if (!CanTrack(s, w)) return false;
    if (area == HitArea::SystemBox) {
        if (!(w.style & style::SysMenu)) return false;
        MenuLoop loop(s, w);
        loop.open(SystemPlace, false);
        loop.run();
        return true;
    }
    const MenuObject* bar = s.menus().find(w.menu);
    if (area != HitArea::MenuBar || !bar) return false;
    Point local{screen.x - w.rect.left, screen.y - w.rect.top};
    int item = MenuItemAt(*bar, LayoutMenuBar(*bar, LayoutFrame(w).menuBar), local);
    if (item < 0) return false;
    MenuLoop loop(s, w);
    loop.open(item, false);
    // This has to follow open, which sets the selected place. With the button still down, the
    // release inside the loop decides instead.
    if (!s.keyDown(key::LButton)) loop.chooseSelectedBarCommand();
    loop.run();
    return true;
}

bool TrackMenuFromKey(Session& s, WindowObject& w, int keyCode) {
    if (!CanTrack(s, w)) return false;
    if (keyCode == key::Space) {
        if (!(w.style & style::SysMenu)) return false;
        MenuLoop loop(s, w);
        loop.open(SystemPlace, true);
        loop.run();
        return true;
    }
    const MenuObject* bar = s.menus().find(w.menu);
    // A bar holding only separators has nothing to select and is treated like no bar.
    if (!bar || FirstSelectable(*bar) < 0) return false;
    if (keyCode == F10) {
        MenuLoop loop(s, w);
        loop.select(FirstSelectable(*bar));
        loop.run();
        return true;
    }
    // The mnemonic is checked before a loop exists, so a key without a match returns false and
    // leaves capture and selection untouched. Letters and digits beep; other keys are refused
    // silently.
    if (BarItemWithMnemonic(*bar, keyCode) < 0) {
        if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9')) s.beep();
        return false;
    }
    MenuLoop loop(s, w);
    // No popup is open yet, so the bar is searched and the item found above is opened or chosen.
    loop.onMnemonic(keyCode);
    loop.run();
    return true;
}

} // namespace plat::wm
