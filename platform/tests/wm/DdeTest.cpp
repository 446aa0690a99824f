// Global atoms and memory, Program Manager's command syntax, desktop launchers, and whole DDE
// conversations with the screen's Program Manager as the installer holds them.
#include "DesktopFixture.h"
#include "ProgramIconFiles.h"

#include "platform/api/Atoms.h"
#include "platform/api/Dde.h"
#include "platform/api/GlobalMemory.h"
#include "platform/desktop/DesktopEntry.h"
#include "platform/desktop/ProgmanCommands.h"
#include "platform/desktop/ProgramManager.h"
#include "platform/system/Context.h"

#include <cstring>
#include <sstream>

namespace plat::testing {
namespace {

namespace fs = std::filesystem;
using namespace desktop;

// Two adds of one name, whatever its case, count as two references to a single atom, so the name
// lives until the second delete.
TEST(AtomTest, NamesAreSharedAndCountedIgnoringCase) {
    Atom a = AddAtom("TjrTest.Atom");
    ASSERT_NE(a, 0);
    EXPECT_EQ(AddAtom("TJRTEST.ATOM"), a);
    EXPECT_EQ(FindAtom("tjrtest.atom"), a);
    // The first spelling is the one kept; adding "TJRTEST.ATOM" raised the count but left the text
    // alone.
    EXPECT_EQ(GetAtomName(a), "TjrTest.Atom");
    // DeleteAtom returns 0 when it dropped a reference and the atom itself when there was nothing
    // to drop, so success is the zero here.
    EXPECT_EQ(DeleteAtom(a), 0);
    EXPECT_EQ(FindAtom("TjrTest.Atom"), a); // one reference is left
    EXPECT_EQ(DeleteAtom(a), 0);
    EXPECT_EQ(FindAtom("TjrTest.Atom"), 0);
    EXPECT_EQ(GetAtomName(a), "");
    EXPECT_EQ(DeleteAtom(a), a); // names nothing now
    EXPECT_EQ(AddAtom(""), 0);
    // Names may run to 255 characters, so 256 is the first length refused, with 0 as the failure
    // value, just as for an empty name.
    EXPECT_EQ(AddAtom(std::string(256, 'x')), 0);
}

TEST(GlobalMemoryTest, BlocksAreZeroedLockedAndGoneAfterFree) {
    GlobalHandle block = GlobalAlloc(16);
    ASSERT_TRUE(block);
    EXPECT_EQ(GlobalSize(block), 16u);
    auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::count(bytes, bytes + 16, 0), 16);
    // Six bytes take in the terminating zero, which lets the string comparison further down stop
    // inside the block.
    std::memcpy(bytes, "hello", 6);
    // Locking again gives the same address and raises the lock count to two, hence one unlock that
    // returns true and a second that returns false.
    EXPECT_EQ(GlobalLock(block), bytes);
    EXPECT_TRUE(GlobalUnlock(block)); // still locked once
    EXPECT_FALSE(GlobalUnlock(block));
    // The contents outlive a lock count of zero; only GlobalFree ends them.
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(block)), "hello");
    GlobalUnlock(block);

    EXPECT_TRUE(GlobalFree(block));
    EXPECT_EQ(GlobalLock(block), nullptr);
    EXPECT_EQ(GlobalSize(block), 0u);
    EXPECT_FALSE(GlobalFree(block));
    GlobalHandle next = GlobalAlloc(16); // the same slot, another generation
    // A reused slot must not revive the old handle. If the two were equal, a late user of the
    // freed block would write into memory that now belongs to somebody else.
    EXPECT_NE(next, block);
    EXPECT_EQ(GlobalLock(block), nullptr);
    GlobalFree(next);
    EXPECT_FALSE(GlobalAlloc(0));
}

// Parsing is all or nothing: the result is the full list of commands in order, or nullopt as soon
// as one part of the text breaks the syntax.
TEST(ProgmanCommandsTest, ReadsTheThreeCommandsStrictly) {
    // Command names match in any case, so "showgroup" yields a ShowGroupCommand, and its argument
    // arrives as the number 1 and not as text.
    auto read = ParseProgmanCommands("[CreateGroup(main)][showgroup(1)][AddItem(C:\\TJR\\tjr.exe,Tallyjar)]");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, (std::vector<ProgmanCommand>{CreateGroupCommand{"main"}, ShowGroupCommand{1},
                                                  AddItemCommand{"C:\\TJR\\tjr.exe", "Tallyjar"}}));
    EXPECT_TRUE(ParseProgmanCommands("[AddItem(D:\\KIDS\\A_B-C~1.EXE,Caf\xE9 & Co. #2)]"));
    // A path part holds whatever a DOS name may hold.
    EXPECT_TRUE(ParseProgmanCommands("[AddItem(C:\\A$B!#&'@\\^{}%~`.\\CAF\xC9\\TJR.EXE,Tallyjar)]"));

    // Each entry breaks a rule of the syntax. Names and paths allow different characters: the
    // apostrophe, $ and % are refused in an item's name here but accepted in the path above, while
    // a space passes in a name and fails in a path. A path needs a drive and a root, so
    // "C:tjr.exe" and "\TJR\tjr.exe" both fail. The last entry puts a bad command after a good
    // one, and the whole text is refused.
    const char* malformed[] = {
        "",
        "CreateGroup(main)",
        "[CreateGroup(main)] ",
        " [CreateGroup(main)]",
        "[CreateGroup(main)",
        "[CreateGroup()]",
        "[CreateGroup( main)]",
        "[CreateGroup(a,b)]",
        "[CreateGroup(ma(in)]",
        "[ShowGroup(one)]",
        "[AddItem(d:\\kids\\tjr.exe,Kids' Jar)]",
        "[ShowGroup(1234)]",
        "[ShowGroup(main,1)]",
        "[DeleteGroup(main)]",
        "[AddItem(C:\\TJR\\tjr.exe)]",
        "[AddItem(C:\\TJR\\tjr.exe,Tally;jar)]",
        "[AddItem(C:\\TJR\\tjr.exe,Tally\"jar)]",
        "[AddItem(C:\\TJR\\tjr.exe,100%)]",
        "[AddItem(C:\\TJR\\tjr.exe,Tally\njar)]",
        "[AddItem(C:\\TJR\\tjr.exe,Tally\\jar)]",
        "[AddItem(C:\\TJR\\tjr.exe,Tally$jar)]",
        "[AddItem(C:\\TJR\\tjr.exe, Tallyjar)]",
        "[AddItem(C:\\TJR\\tjr.exe %1,Tallyjar)]",
        "[AddItem(C:\\TJR\\tjr.exe\n,Tallyjar)]",
        "[AddItem(tjr.exe,Tallyjar)]",
        "[AddItem(\\TJR\\tjr.exe,Tallyjar)]",
        "[AddItem(C:tjr.exe,Tallyjar)]",
        "[AddItem(C:\\TJR\\..\\tjr.exe,Tallyjar)]",
        "[AddItem(C:\\TJR\\\\tjr.exe,Tallyjar)]",
        "[AddItem(C:\\TJR\\,Tallyjar)]",
        "[AddItem(C:\\TJR\\tjr;rm.exe,Tallyjar)]",
        "[AddItem(C:\\T R\\tjr.exe,Tallyjar)]",
        "[AddItem(C:\\T+R\\tjr.exe,Tallyjar)]",
        "[AddItem(C:\\T*R\\tjr.exe,Tallyjar)]",
        "[AddItem(C:\\T\x7FR\\tjr.exe,Tallyjar)]",
        "[AddItem(C:\\TJR\\tjr.exe,Tallyjar)][Bad()]",
    };
    for (const char* text : malformed)
        EXPECT_EQ(ParseProgmanCommands(text), std::nullopt) << text;
}

// An Exec value goes through two layers of escaping: quoting for the command line, then the
// escaping of any string value in a desktop entry. A reader undoes them in the opposite order.
TEST(DesktopEntryTest, ValuesAreEscapedSoTheyKeepTheirMeaning) {
    DesktopEntry e{"Tallyjar", "/opt/tjr/tjr.exe", "/opt/tjr", "application-x-executable", "main"};
    EXPECT_EQ(FormatDesktopEntry(e), "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Tallyjar\n"
                                     "Exec=/opt/tjr/tjr.exe\nPath=/opt/tjr\nIcon=application-x-executable\n"
                                     "Terminal=false\nX-Progman-Group=main\n");
    // With the C++ escapes removed, a $ is written as two backslashes and $: the string layer
    // turns that into \$, and the quoting layer into a plain $. A single backslash becomes four in
    // the file, then two, then one. A percent sign is doubled because a lone one starts a field
    // code.
    const std::pair<const char*, const char*> execs[] = {
        {"/home/me/my apps/tjr.exe", "Exec=\"/home/me/my apps/tjr.exe\"\n"},
        {"/data/100%/tjr.exe", "Exec=\"/data/100%%/tjr.exe\"\n"},
        {"/data/a$b`c\"d/tjr.exe", "Exec=\"/data/a\\\\$b\\\\`c\\\\\"d/tjr.exe\"\n"},
        {"/data/back\\slash/tjr.exe", "Exec=\"/data/back\\\\\\\\slash/tjr.exe\"\n"},
    };
    for (const auto& [program, line] : execs) {
        e.exec = program;
        std::optional<std::string> text = FormatDesktopEntry(e);
        ASSERT_TRUE(text);
        // The expected text ends in a newline, so a value with anything extra behind the closing
        // quote does not match.
        EXPECT_NE(text->find(line), std::string::npos) << *text;
    }
    // Written as it is, a line break would end the Exec line and let the rest of the path be read
    // as a line of its own, so the whole entry is refused.
    e.exec = "/data/new\nline/tjr.exe";
    EXPECT_EQ(FormatDesktopEntry(e), std::nullopt);
    // Letters are lowered, and the space and the dot each become a hyphen: "Tallyjar 2.0" gives
    // "tallyjar-2-0".
    EXPECT_EQ(DesktopFileName("Main", "Tallyjar 2.0"), "progman-main-tallyjar-2-0.desktop");
}

// A client window that keeps every acknowledgement and termination it gets, deleting the atoms of an
// acknowledged initiate as a client must.
struct DdeClient {
    // The two words of the second parameter mean different things by conversation step: atoms of
    // the application and topic after an initiate, a status and the block's handle after an
    // execute.
    struct Received {
        MessageId id = 0;
        Wnd from;
        unsigned low = 0;
        unsigned high = 0;
        std::string application; // the atoms' names for an initiate's acknowledgement
        std::string topic;
    };
    // True only while initiate() broadcasts. It tells handle() that an acknowledgement's words are
    // atoms; without it, the status and block handle of an execute's acknowledgement would be
    // deleted as if they were atoms.
    bool initiating = false;
    std::vector<Received> received;

    LResult handle(Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
        if (id != dde::Ack && id != dde::Terminate) return DefaultWindowProc(w, id, p1, p2);
        // The first parameter carries the sender's window, the second two packed words.
        Received r{id, Wnd{std::uint32_t(p1)}, LowWord(std::uintptr_t(p2)), HighWord(std::uintptr_t(p2)), {},
                   {}};
        if (id == dde::Ack && initiating) {
            // The names are read before the deletes, since a delete may drop the last reference,
            // after which GetAtomName gives an empty string.
            r.application = GetAtomName(Atom(r.low));
            r.topic = GetAtomName(Atom(r.high));
            DeleteAtom(Atom(r.low));
            DeleteAtom(Atom(r.high));
        }
        received.push_back(r);
        return 0;
    }
};

// A client window of the installer's kind, with the steps of its conversation.
class DdeClientTest : public SessionTest {
protected:
    // The base goes first because the client window is made in its session. Every message to that
    // window passes through dde_, so tests read the server's answers from dde_.received.
    void SetUp() override {
        SessionTest::SetUp();
        client_ = makeWindow("Tallyjar Installation", {10, 10, 200, 100},
                             [this](Wnd w, MessageId id, std::uintptr_t p1, std::intptr_t p2) {
                                 return dde_.handle(w, id, p1, p2);
                             });
    }

    // Broadcasts an initiate for PROGMAN; the server that answered, or none.
    Wnd initiate() {
        // Old entries must go, or front() below could return the sender of an earlier message.
        dde_.received.clear();
        Atom application = AddAtom("PROGMAN");
        Atom topic = AddAtom("PROGMAN");
        // The flag brackets just the broadcast, which works because a server answers while
        // BroadcastMessage is still running; no pump is needed before the result is read.
        dde_.initiating = true;
        BroadcastMessage(dde::Initiate, client_.value, std::intptr_t(MakeWords(application, topic)));
        dde_.initiating = false;
        // Both words hold the same name, so the two AddAtom calls returned one atom counted twice,
        // and it takes two deletes to give those references back.
        DeleteAtom(application);
        DeleteAtom(topic);
        return dde_.received.empty() ? Wnd{} : dde_.received.front().from;
    }

    // Sends a command in a block freed at once, as the installer does; the block's handle.
    GlobalHandle execute(Wnd server, std::string_view command) {
        // One byte more than the text leaves a terminating zero, because GlobalAlloc hands out
        // zeroed memory and the copy stops short of the last byte. "[ShowGroup(1)]" has 14
        // characters and gets 15 bytes.
        GlobalHandle block = GlobalAlloc(command.size() + 1);
        auto* bytes = static_cast<char*>(GlobalLock(block));
        std::memcpy(bytes, command.data(), command.size());
        GlobalUnlock(block);
        // This must be a send and not a post: it returns once the server has handled the message,
        // and the block is freed on the next line.
        SendMessage(server, dde::Execute, client_.value, std::intptr_t(MakeWords(0, block.value)));
        GlobalFree(block);
        // The handle names nothing any more; callers use it only to match the acknowledgement that
        // carries it back.
        return block;
    }

    // The acknowledgement an execute got once the queue was handled.
    std::optional<DdeClient::Received> ackAfter(Wnd server, std::string_view command) {
        dde_.received.clear();
        GlobalHandle block = execute(server, command);
        EXPECT_TRUE(dde_.received.empty()) << "an execute is acknowledged by a posted message";
        // The posted acknowledgement reaches the client only when the queue is handled.
        pump();
        // Silence, a second answer or another kind of message all give nullopt, so a caller's
        // check of the result covers each of them.
        if (dde_.received.size() != 1 || dde_.received[0].id != dde::Ack) return std::nullopt;
        EXPECT_EQ(dde_.received[0].from, server);
        // The server returns the handle it was sent, freed or not, which ties the answer to this
        // execute.
        EXPECT_EQ(dde_.received[0].high, block.value);
        return dde_.received[0];
    }

    // A file that cannot be opened reads as empty text, so a missing launcher shows up as a failed
    // comparison.
    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    DdeClient dde_;
    Wnd client_;
};

// The stand-in with drive C: mapped by the test itself.
class ProgramManagerTest : public DdeClientTest {
protected:
    void SetUp() override {
        DdeClientTest::SetUp();
        // The name on disk is in lower case while the commands say TJR.EXE, so these tests depend
        // on a lookup that ignores case. The mode without executable bits makes it visible when
        // the server sets them.
        program_ = folder_.write("drive-c/tjr/tjr.exe", "#!/bin/sh\n");
        fs::permissions(program_, fs::perms(0644));
        ProgramManagerHost host;
        // The lambda reads the field when it is called, so a test can flip answers_ after SetUp
        // and be obeyed at the next initiate.
        host.answers = [this] { return answers_; };
        // Maps "C:\TJR\TJR.EXE" to the drive-c folder followed by "/TJR/TJR.EXE", leaving the case
        // as given. Another drive, or fewer than three characters, has no host path.
        host.hostPath = [this](std::string_view dos) -> std::optional<std::string> {
            if (dos.size() < 3 || (dos[0] != 'C' && dos[0] != 'c')) return std::nullopt;
            std::string path = (folder_.path() / "drive-c").string();
            for (char c : dos.substr(2))
                path += c == '\\' ? '/' : c;
            return path;
        };
        host.applicationsFolder = [this] { return applications().string(); };
        SetProgramManagerHost(FindProgramManager(), host);
    }

    // Only computes the path and creates nothing, so a test can take the folder's absence as proof
    // that no launcher was written.
    fs::path applications() const { return folder_.path() / "home" / "applications"; }

    ScratchFolder folder_;
    fs::path program_;
    bool answers_ = true;
};

// One conversation from start to end: initiate, three executes, terminate, and then a command that
// must go unanswered.
TEST_F(ProgramManagerTest, AConversationAddsALauncher) {
    Wnd server = initiate();
    ASSERT_EQ(server, FindProgramManager());
    ASSERT_EQ(dde_.received.size(), 1u);
    EXPECT_EQ(dde_.received[0].id, dde::Ack);
    EXPECT_EQ(dde_.received[0].application, "PROGMAN");
    EXPECT_EQ(dde_.received[0].topic, "PROGMAN");
    EXPECT_EQ(FindAtom("PROGMAN"), 0) << "every atom of the initiate was deleted";
    EXPECT_FALSE(IsWindowVisible(server));

    // The image shares the program's base name in another case, and its content is no real
    // picture, so it is found by name alone.
    folder_.write("drive-c/tjr/TJR.PNG", "picture");
    for (const char* command :
         {"[CreateGroup(main)]", "[ShowGroup(1)]", "[AddItem(C:\\TJR\\TJR.EXE,Tallyjar)]"}) {
        auto ack = ackAfter(server, command);
        ASSERT_TRUE(ack) << command;
        // The whole status word is compared, so an accepted command sets this bit and no other.
        EXPECT_EQ(ack->low, dde::Acknowledged) << command;
    }
    fs::path folder = folder_.path() / "drive-c" / "tjr";
    // Exec shows the name as it is on disk, "tjr.exe", although the command asked for TJR.EXE.
    EXPECT_EQ(ReadFile(applications() / "progman-main-tallyjar.desktop"),
              "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Tallyjar\nExec=" +
                  (folder / "tjr.exe").string() + "\nPath=" + folder.string() +
                  "\nIcon=" + (folder / "TJR.PNG").string() + "\nTerminal=false\nX-Progman-Group=main\n");
    // SetUp gave the file mode 0644, so these bits can only come from AddItem, which makes the
    // program startable from its launcher.
    fs::perms mode = fs::status(program_).permissions();
    EXPECT_NE(mode & fs::perms::owner_exec, fs::perms::none);
    EXPECT_NE(mode & fs::perms::others_exec, fs::perms::none);

    dde_.received.clear();
    // A terminate is answered with a terminate from the server, and that ends the conversation on
    // both sides.
    PostMessage(server, dde::Terminate, client_.value, 0);
    pump();
    ASSERT_EQ(dde_.received.size(), 1u);
    EXPECT_EQ(dde_.received[0].id, dde::Terminate);
    EXPECT_EQ(dde_.received[0].from, server);
    dde_.received.clear();
    execute(server, "[ShowGroup(1)]");
    pump();
    EXPECT_TRUE(dde_.received.empty()) << "no conversation, no answer";
}

// A refusal is still an answer: the acknowledgement arrives with its positive bit clear, and
// neither the launchers' folder nor the program's mode changes.
TEST_F(ProgramManagerTest, RefusedCommandsGetANegativeAckAndWriteNothing) {
    Wnd server = initiate();
    ASSERT_TRUE(server);
    const char* refused[] = {
        "[AddItem(C:\\TJR\\TJR.EXE,Tally;jar)]",           // a character that could change the launcher
        "[CreateGroup(main)][AddItem(C:\\TJR\\TJR.EXE,)]", // malformed: not even the group is made
        "[AddItem(C:\\TJR\\TJR.EXE,Tallyjar)]\n",
        "[AddItem(D:\\TJR\\TJR.EXE,Tallyjar)]",     // outside the mapped drives
        "[AddItem(C:\\TJR\\MISSING.EXE,Tallyjar)]", // names no file
        "[AddItem(C:\\TJR,Tallyjar)]",              // a folder
    };
    for (const char* command : refused) {
        auto ack = ackAfter(server, command);
        ASSERT_TRUE(ack) << command;
        EXPECT_EQ(ack->low & dde::Acknowledged, 0u) << command;
    }
    // A block without its terminating zero.
    GlobalHandle block = GlobalAlloc(4);
    // The four characters fill the block to its last byte. The execute() helper is no use here
    // because it always leaves room for a zero.
    std::memcpy(GlobalLock(block), "[X()", 4);
    GlobalUnlock(block);
    dde_.received.clear();
    SendMessage(server, dde::Execute, client_.value, std::intptr_t(MakeWords(0, block.value)));
    GlobalFree(block);
    pump();
    ASSERT_EQ(dde_.received.size(), 1u);
    EXPECT_EQ(dde_.received[0].low & dde::Acknowledged, 0u);

    // The fixture is new for each test, so this one check covers every command refused above.
    EXPECT_FALSE(fs::exists(applications()));
    EXPECT_EQ(fs::status(program_).permissions() & fs::perms::owner_exec, fs::perms::none);
}

// The launcher's icon: an image beside the program first, else the program's own icon from its file,
// written out beside the launcher, else the icon theme's generic program.
TEST_F(ProgramManagerTest, TheLauncherTakesTheIconBesideThenTheProgramsOwn) {
    Wnd server = initiate();
    ASSERT_TRUE(server);
    const fs::path launcher = applications() / "progman-main-tallyjar.desktop";
    const fs::path written = applications() / "progman-main-tallyjar.png";
    // Repeats the same AddItem and returns the text between "\nIcon=" and the next newline. The
    // leading newline pins the key to the start of a line, and 6 is the length of that search
    // text.
    auto iconAfterAddItem = [&] {
        auto ack = ackAfter(server, "[AddItem(C:\\TJR\\TJR.EXE,Tallyjar)]");
        EXPECT_TRUE(ack && ack->low == dde::Acknowledged);
        std::string text = ReadFile(launcher);
        std::size_t start = text.find("\nIcon=") + 6;
        return text.substr(start, text.find('\n', start) - start);
    };
    EXPECT_EQ(iconAfterAddItem(), "application-x-executable") << "a script carries no icon";
    EXPECT_FALSE(fs::exists(written));

    const std::string png = TinyPng();
    // The script is replaced by a program file with an icon section, so a repeated AddItem has to
    // look at the file afresh and not keep its first choice.
    folder_.write("drive-c/tjr/tjr.exe", MinimalElf(".program_icon", png));
    EXPECT_EQ(iconAfterAddItem(), written.string());
    EXPECT_EQ(ReadFile(written), png);

    // The image beside the program wins although the program still carries an icon of its own, and
    // its mixed case does not matter.
    const fs::path beside = folder_.write("drive-c/tjr/Tjr.Svg", "<svg/>");
    EXPECT_EQ(iconAfterAddItem(), beside.string());
}

// A program that is a link may have its launcher, but the executable bit never reaches the file the
// link names.
TEST_F(ProgramManagerTest, ALinkedProgramIsNotMadeExecutable) {
    const fs::path elsewhere = folder_.write("elsewhere/notes.txt", "plain text\n");
    fs::permissions(elsewhere, fs::perms(0644));
    fs::create_symlink(elsewhere, folder_.path() / "drive-c" / "tjr" / "link.exe");
    Wnd server = initiate();
    ASSERT_TRUE(server);
    // Only the arrival of an answer is required, not whether it is positive. What counts is the
    // mode below: changing permissions through the link's path would normally reach the file it
    // names.
    ASSERT_TRUE(ackAfter(server, "[AddItem(C:\\TJR\\LINK.EXE,Linked)]"));
    EXPECT_EQ(fs::status(elsewhere).permissions(), fs::perms(0644));
}

TEST_F(ProgramManagerTest, TurnedOffItDoesNotAnswer) {
    answers_ = false;
    EXPECT_FALSE(initiate());
    // Nobody took part but the client, whose own two deletes must be enough to remove the name.
    EXPECT_EQ(FindAtom("PROGMAN"), 0);
    Atom other = AddAtom("OTHERAPP");
    Atom topic = AddAtom("PROGMAN");
    // The switch is on again before the second broadcast, so only the application's name can
    // explain the silence.
    answers_ = true;
    BroadcastMessage(dde::Initiate, client_.value, std::intptr_t(MakeWords(other, topic)));
    EXPECT_TRUE(dde_.received.empty()) << "it serves PROGMAN only";
    DeleteAtom(other);
    DeleteAtom(topic);
}

// The stand-in as programs meet it: the drives and the switch come from the running services' profile,
// the launchers' folder from their settings.
class ProgramManagerOnTheServicesTest : public DdeClientTest {
protected:
    void SetUp() override {
        DdeClientTest::SetUp();
        // Resolving links once gives the mapped drive and the expected paths the same spelling,
        // even if the scratch folder is itself reached through a link.
        root_ = fs::canonical(folder_.path());
        folder_.write("drive-c/Tjr/tjr.EXE", "#!/bin/sh\n");
        // The host is set before any services run and is not set again when they restart, so it
        // has to consult the running services at the time of each question.
        SetProgramManagerHost(FindProgramManager(), DefaultProgramManagerHost());
    }
    void TearDown() override {
        // The scope ends before the session is torn down; the context it was built on lives until
        // the fixture's members are destroyed.
        scope_.reset();
        DdeClientTest::TearDown();
    }

    void startServices(const std::string& profile) {
        // The profile text follows the [drives] section directly, so it has to open a section of
        // its own, or its keys would count as drives.
        folder_.write("home/WIN.INI", "[drives]\nC=" + (root_ / "drive-c").string() + "\n" + profile);
        sys::Settings settings;
        settings.home = (root_ / "home").string();
        settings.applications = (root_ / "home" / "applications").string();
        // The old scope must end first, because the assignment below destroys the context it was
        // built on.
        scope_.reset();
        context_ = std::make_unique<sys::Context>(sys::StartContext(std::move(settings)));
        scope_ = std::make_unique<sys::ContextScope>(*context_);
    }

    ScratchFolder folder_;
    fs::path root_;
    // Declared before scope_ so that it is destroyed after it.
    std::unique_ptr<sys::Context> context_;
    std::unique_ptr<sys::ContextScope> scope_;
};

TEST_F(ProgramManagerOnTheServicesTest, DosPathsGoThroughTheMappedDrives) {
    startServices("");
    Wnd server = initiate();
    ASSERT_TRUE(server);
    auto added = ackAfter(server, "[AddItem(C:\\TJR\\TJR.EXE,Tallyjar)]");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->low, dde::Acknowledged);
    std::string launcher = ReadFile(root_ / "home" / "applications" / "progman-main-tallyjar.desktop");
    // The newlines at both ends force a match of the whole line, with folder and file in their
    // spelling on disk: "TJR\TJR.EXE" has become "Tjr/tjr.EXE".
    EXPECT_NE(launcher.find("\nExec=" + (root_ / "drive-c" / "Tjr" / "tjr.EXE").string() + "\n"),
              std::string::npos)
        << launcher;
    // The profile maps only C, so a path on D has no place on the host.
    auto outside = ackAfter(server, "[AddItem(D:\\TJR\\TJR.EXE,Other)]");
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->low & dde::Acknowledged, 0u);
}

// C:\OUT\PROG.EXE exists, but OUT is a link to a folder beside drive-c, so the resolved file lies
// outside the mapped drive. The request gets a negative answer, and neither a launcher nor an
// executable bit results.
TEST_F(ProgramManagerOnTheServicesTest, APathThatALinkLeadsOffTheDriveIsRefused) {
    const fs::path elsewhere = folder_.write("elsewhere/prog.exe", "#!/bin/sh\n");
    fs::permissions(elsewhere, fs::perms(0644));
    fs::create_directory_symlink(root_ / "elsewhere", root_ / "drive-c" / "OUT");
    startServices("");
    Wnd server = initiate();
    ASSERT_TRUE(server);
    auto added = ackAfter(server, "[AddItem(C:\\OUT\\PROG.EXE,Elsewhere)]");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->low & dde::Acknowledged, 0u);
    EXPECT_FALSE(fs::exists(root_ / "home" / "applications"));
    EXPECT_EQ(fs::status(elsewhere).permissions(), fs::perms(0644));
}

TEST_F(ProgramManagerOnTheServicesTest, TheProfileCanTurnItOff) {
    startServices("[platform]\nProgramManager=0\n");
    EXPECT_FALSE(initiate());
    // The services are restarted with the other value while the server window and its host stay
    // the same, so the switch takes effect without a new setup.
    startServices("[platform]\nProgramManager=1\n");
    EXPECT_TRUE(initiate());
}

} // namespace
} // namespace plat::testing
