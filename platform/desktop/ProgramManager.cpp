/*
 * Plays the server side of a DDE conversation through a hidden window and turns command texts into
 * desktop launchers. An initiate message adds the client to a list kept with the window, and
 * execute messages are carried out only for listed clients until they terminate. A command text is
 * copied out of its memory block, parsed as a whole, then carried out command by command before
 * the acknowledgement is posted. Profile, drives and launcher folder are reached through the
 * host's three functions, so they must be set before a client can be answered.
 */
#include "platform/desktop/ProgramManager.h"

#include "platform/api/Atoms.h"
#include "platform/api/GlobalMemory.h"
#include "platform/api/Profile.h"
#include "platform/controls/ControlState.h"
#include "platform/desktop/DesktopEntry.h"
#include "platform/desktop/HostNames.h"
#include "platform/desktop/PlatformWindow.h"
#include "platform/desktop/ProgmanCommands.h"
#include "platform/desktop/ProgramIcon.h"
#include "platform/desktop/TextCase.h"
#include "platform/system/Context.h"
#include "platform/system/Cp1252.h"
#include "platform/system/Descriptor.h"
#include "platform/system/HostFolders.h"
#include "platform/system/Settings.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/stat.h>

namespace plat::desktop {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view ServiceName = "PROGMAN";
constexpr const char* FallbackIcon = "application-x-executable";
constexpr std::string_view SwitchSection = "platform"; // [platform] ProgramManager=0 turns it off
constexpr std::string_view SwitchKey = "ProgramManager";

// Attached to the window on Create and released on Destroy. The group is shared by all clients and
// outlives a conversation: a CreateGroup from one client decides where a later AddItem from
// another goes.
struct ProgmanState {
    ProgramManagerHost host;
    std::set<std::uint32_t> clients; // windows in conversation
    std::string group = "Main";
};

// An atom that stands for the service name: 0 (any) or one naming it in any case.
bool Serves(Atom atom) {
    // Zero is tested first, so no name is looked up for the wildcard.
    return atom == 0 || EqualIgnoringCase(GetAtomName(atom), ServiceName);
}

// The command text of a block: up to its first zero, which must be inside it.
std::optional<std::string> ReadCommandBlock(GlobalHandle block) {
    std::size_t size = GlobalSize(block);
    const auto* bytes = static_cast<const char*>(GlobalLock(block));
    if (!bytes) return std::nullopt;
    // The search is bounded by the block's size, so a text without a zero yields nothing instead
    // of being read past its end. The text is copied before the unlock, because the pointer may
    // not be used after it.
    const char* end = static_cast<const char*>(std::memchr(bytes, 0, size));
    std::optional<std::string> text;
    if (end) text = std::string(bytes, end);
    GlobalUnlock(block);
    return text;
}

// An image beside the program, of the same stem.
std::optional<std::string> IconBeside(const fs::path& program) {
    // The order is the preference: with both LEDGER.png and LEDGER.svg beside LEDGER.EXE, the PNG
    // is taken. The case of the image's name does not matter.
    for (const char* extension : {".png", ".svg", ".xpm"}) {
        std::string name = program.stem().string() + extension;
        if (auto found = FindEntryIgnoringCase(program.parent_path(), name)) return found->string();
    }
    return std::nullopt;
}

// Whoever may read the program may run it. A link is left alone: opened without following it, it
// cannot hand the executable bit to a file elsewhere.
void MakeExecutable(const fs::path& file) {
    // Check and change both go through this one descriptor, so they concern the same file even if
    // the path is replaced in between.
    const sys::Descriptor program(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    if (program.get() < 0 || ::fstat(program.get(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    // Each read bit brings the matching execute bit: mode 0640 gives run = 0110 and ends as 0750.
    // Bits already set are kept.
    mode_t run = 0;
    if (info.st_mode & S_IRUSR) run |= S_IXUSR;
    if (info.st_mode & S_IRGRP) run |= S_IXGRP;
    if (info.st_mode & S_IROTH) run |= S_IXOTH;
    ::fchmod(program.get(), (info.st_mode & 07777) | run);
}

// Makes one launcher. Path, folder and entry text are all settled before the first write, and the
// program's mode is changed last, once its launcher exists.
bool AddItem(ProgmanState& s, const AddItemCommand& item) {
    std::optional<std::string> host = s.host.hostPath ? s.host.hostPath(item.commandLine) : std::nullopt;
    if (!host) return false;
    std::optional<fs::path> found = ResolveIgnoringCase(*host);
    // With an error code the check does not throw; a file that cannot be examined counts as not
    // regular.
    std::error_code ec;
    if (!found || !fs::is_regular_file(*found, ec)) return false;
    const fs::path& program = *found;
    const fs::path folder = s.host.applicationsFolder ? s.host.applicationsFolder() : std::string();
    if (folder.empty()) return false;
    // Title and group arrive as Windows-1252 and are converted to UTF-8 here, so the file name
    // derived from them below is UTF-8 too.
    DesktopEntry entry{sys::Cp1252ToUtf8(item.title), program.string(), program.parent_path().string(),
                       FallbackIcon, sys::Cp1252ToUtf8(s.group)};
    const std::string fileName = DesktopFileName(entry.group, entry.name);
    // The icon: an image beside the program, else the program's own, written out beside the launcher,
    // else the icon theme's generic program.
    const fs::path iconName = fs::path(fileName).replace_extension(".png");
    // Filled only when no image lies beside the program, so further down it also tells whether an
    // icon file has to be written.
    std::optional<std::string> ownIcon;
    if (std::optional<std::string> beside = IconBeside(program)) {
        entry.icon = *beside;
    } else if ((ownIcon = ReadProgramIcon(program))) {
        entry.icon = (folder / iconName).string();
    }
    std::optional<std::string> text = FormatDesktopEntry(entry);
    if (!text) return false;
    // The icon goes first, so that the launcher is not written when the picture it names could not
    // be.
    if (ownIcon && !WriteDesktopFile(folder, iconName.string(), *ownIcon)) return false;
    if (!WriteDesktopFile(folder, fileName, *text)) return false;
    MakeExecutable(program);
    return true;
}

// Parsing covers the whole text before anything runs, so a malformed last command stops the first
// one too.
bool CarryOut(ProgmanState& s, std::string_view text) {
    auto commands = ParseProgmanCommands(text);
    if (!commands) return false;
    for (const ProgmanCommand& command : *commands) {
        if (const auto* create = std::get_if<CreateGroupCommand>(&command)) {
            s.group = create->name;
        } else if (const auto* item = std::get_if<AddItemCommand>(&command)) {
            // The first item that fails ends the run; a group chosen earlier in the text stays
            // current.
            if (!AddItem(s, *item)) return false;
        }
        // ShowGroup: the groups live in the desktop's menu, which shows itself.
    }
    return true;
}

void Initiate(Wnd self, ProgmanState& s, Wnd client, std::intptr_t atoms) {
    // A client may broadcast its request, so the window ignores one that names itself as the
    // sender.
    if (client == self || !IsWindow(client)) return;
    if (!s.host.answers || !s.host.answers()) return;
    // The low word holds the application atom and the high word the topic; both must match. A
    // request that is turned down gets no reply at all.
    if (!Serves(Atom(LowWord(std::uintptr_t(atoms)))) || !Serves(Atom(HighWord(std::uintptr_t(atoms)))))
        return;
    // Listed before the reply is sent, so the client is already known if it answers at once. A
    // repeated request leaves one entry.
    s.clients.insert(client.value);
    // Each word of the reply carries its own atom reference; by DDE custom the receiver deletes
    // them.
    Atom application = AddAtom(ServiceName);
    Atom topic = AddAtom(ServiceName);
    SendMessage(client, dde::Ack, self.value, std::intptr_t(MakeWords(application, topic)));
}

// A sender that is not in conversation is ignored without an acknowledgement.
void Execute(Wnd self, ProgmanState& s, Wnd client, std::intptr_t p2) {
    if (!s.clients.contains(client.value)) return;
    GlobalHandle block{std::uint16_t(HighWord(std::uintptr_t(p2)))};
    std::optional<std::string> text = ReadCommandBlock(block);
    bool done = text && CarryOut(s, *text);
    // The block's handle goes back in the high word, on failure too, so the client knows which
    // request is answered. The block is not freed here.
    PostMessage(client, dde::Ack, self.value,
                std::intptr_t(MakeWords(done ? dde::Acknowledged : 0, block.value)));
}

void Terminate(Wnd self, ProgmanState& s, Wnd client) {
    // Only the first Terminate of a conversation is answered. Without the erase test, two partners
    // that answer each other could go on for ever.
    if (s.clients.erase(client.value)) PostMessage(client, dde::Terminate, self.value, 0);
}

LResult ProgramManagerProc(Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
    if (id == msg::Create) {
        controls::AttachState<ProgmanState>(w);
        return 0;
    }
    // Messages that come before Create or after Destroy find no state and take the default
    // handling.
    ProgmanState* s = controls::FindState<ProgmanState>(w);
    if (!s) return DefaultWindowProc(w, id, p1, p2);
    // Meaningful for the DDE messages only, whose first parameter is the sender's window.
    Wnd partner{std::uint32_t(p1)};
    switch (id) {
    case msg::Destroy:
        controls::ReleaseState<ProgmanState>(w);
        return 0;
    case dde::Initiate:
        Initiate(w, *s, partner, p2);
        return 0;
    case dde::Execute:
        Execute(w, *s, partner, p2);
        return 0;
    case dde::Terminate:
        Terminate(w, *s, partner);
        return 0;
    case msg::Close:
        return 0; // it lives as long as the screen
    default:
        return DefaultWindowProc(w, id, p1, p2);
    }
}

} // namespace

ProgramManagerHost DefaultProgramManagerHost() {
    ProgramManagerHost host;
    // Read anew at each initiate, so a changed profile counts for the next conversation. A missing
    // entry reads as "1", and any value but "0" leaves the service on.
    host.answers = [] { return GetProfileString(SwitchSection, SwitchKey, "1") != "0"; };
    host.hostPath = [](std::string_view dosPath) -> std::optional<std::string> {
        sys::HostPath found = sys::ResolveDosName(sys::ActiveContext().drives, dosPath);
        if (found.error != FileError::None) return std::nullopt;
        return found.path;
    };
    // The context is looked up at each call, not captured when the host is made.
    host.applicationsFolder = [] { return sys::ActiveContext().settings.applications; };
    return host;
}

void RegisterProgramManagerClass() {
    WindowClass c;
    c.name = ProgramManagerClass;
    c.procedure = ProgramManagerProc;
    RegisterPlatformClass(c);
}

Wnd StartProgramManager(ProgramManagerHost host) {
    CreateParams p;
    p.className = ProgramManagerClass;
    p.text = ProgramManagerTitle;
    p.style = style::Overlapped;
    p.rect = Rect::fromSize(0, 0, 200, 100);
    Wnd w = CreatePlatformWindow(p, Show::Hide);
    // Until this call the host's functions are empty, and Initiate turns every client away.
    if (w) SetProgramManagerHost(w, std::move(host));
    return w;
}

Wnd FindProgramManager() {
    return FindPlatformWindow(ProgramManagerClass);
}

void SetProgramManagerHost(Wnd programManager, ProgramManagerHost host) {
    if (auto* s = controls::FindState<ProgmanState>(programManager)) s->host = std::move(host);
}

} // namespace plat::desktop
