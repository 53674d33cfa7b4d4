// The name entry, the question popup and the profiles popup over the main menu, driven by
// pushed keys, typed text and mouse events.
#include "tests/screens/BootedGame.h"

#include "App/config/Tunables.h"
#include "App/image/Mouse.h"
#include "platform/Utf8.h"

namespace {

// Boots the game before each test and drives the popups as a player would: a helper pushes an
// event, a frame lets the game take it, and the test then reads the globals EnterName, YesOrNo,
// Profiles and CurrProfile. Enter and Backspace only queue a key, so a test must run a frame
// before it checks the result, while Type and OpenNameEntry run their own frames. The checks rely
// on PopUpStatus, which is 2 for an open popup and 1 for one sliding out.
class PopUpsTest : public qvtest::BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        Boot();
    }
    void Enter() { qvtest::PushPress(SDLK_RETURN, SDL_SCANCODE_RETURN); }
    void Backspace() { qvtest::PushPress(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE); }
    // Each typed character takes a frame of its own.
    void Type(const std::string& text) {
        // DecodeUtf8 is called only to move pos past one character, so a letter of several bytes
        // goes out whole: "дима" is four events of two bytes each, not eight broken ones.
        std::size_t pos = 0;
        while (pos < text.size()) {
            const std::size_t start = pos;
            plat::DecodeUtf8(text, pos);
            qvtest::PushText(text.substr(start, pos - start).c_str());
            Frame();
        }
    }
    void OpenNameEntry() {
        ShowEnterName(nullptr);
        UntilShown(*EnterName);
    }
    // Returns copies in list order, so a result taken earlier stays as it was when the list
    // changes, and back() is the profile added last.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const ProfileRef& p : Profiles->ProfilesList)
            names.push_back(p->Name);
        return names;
    }
};

// The cases share one booted game, so the profiles they make pile up. " bob " comes after "bob"
// and still makes its own profile, because the spaces count as part of the name.
TEST_F(PopUpsTest, TheNameEntryTakesTypedNamesWithinItsLimits) {
    const struct {
        const char* typed;
        int backspaces;
        bool enter;
        const char* shown; // the entry's text afterwards
        const char* made;  // the profile made, or "" for none
    } cases[] = {
        {"bob", 0, true, "BOB", "BOB"},
        {"abcdefghijklmn", 0, false, "ABCDEFGHIJKLM", ""}, // the fourteenth is ignored
        {"abcdefghijklmn", 1, false, "ABCDEFGHIJKL", ""},
        {"  ", 0, true, "  ", ""}, // a blank name is refused, the entry stays
        {"{", 0, true, "{", ""},   // a name the files cannot carry too
        {"A\"B", 0, true, "AB", "AB"},
        {" bob ", 0, true, " BOB ", " BOB "},
        {"дима", 0, true, "дима", "дима"},
        {"ÿé", 0, false, "ÿÉ", ""}, // Latin-1 upper case, ÿ has none there
        {"", 3, false, "", ""},     // nothing to remove
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        OpenNameEntry();
        Type(c.typed);
        for (int i = 0; i < c.backspaces; ++i) {
            Backspace();
            Frame();
        }
        // Taken just before Enter, since earlier cases have already added profiles and a refused
        // name must leave exactly this list.
        const std::vector<std::string> before = Names();
        if (c.enter) {
            Enter();
            Frame();
        }
        if (*c.made == 0) {
            EXPECT_EQ(EnterName->Enter, c.shown);
            EXPECT_EQ(Names(), before);
            EXPECT_EQ(EnterName->PopUpStatus, 2); // still open
            // Nothing has closed the entry in these cases, so it is hidden by hand for the check
            // below and for the next case.
            EnterName->GoHide();
        } else {
            EXPECT_EQ(Names().back(), c.made);
            EXPECT_EQ(CurrProfile->Name, c.made);
            EXPECT_EQ(EnterName->PopUpStatus, 1); // sliding out
        }
        // Gives the slide time to end; right after closing, the popup is still on screen.
        Frames(60);
        EXPECT_FALSE(IsShown(*EnterName));
    }
    // The last case to make a profile was "дима", so it is current. Its coded name is the decimal
    // code points joined by hyphens: д is 1076, и 1080, м 1084 and а 1072.
    EXPECT_EQ(CurrProfile->GetCodedName(), "1076-1080-1084-1072");
    // The file is named by the same coding, 32 being the space, and the quotes in the file keep
    // the outer spaces of the name.
    EXPECT_TRUE(userFile("Profiles/32-66-79-66-32.txt").starts_with("Data{\n\tName = \" BOB \"\n"));
}

TEST_F(PopUpsTest, TheNameEntrysButtonsAndAListedName) {
    // Without a profile the entry cannot be left without a name.
    OpenNameEntry();
    Click(*EnterName->ButtonCancel, 182, 40);
    Frames(2);
    EXPECT_EQ(EnterName->PopUpStatus, 2);
    Type("  ");
    Click(*EnterName->ButtonOk, 182, 40);
    EXPECT_EQ(EnterName->PopUpStatus, 2);
    // The refused spaces are still in the entry, so these letters follow them and the profile
    // becomes "  ANN".
    Type("ann");
    Click(*EnterName->ButtonOk, 182, 40);
    EXPECT_EQ(Names(), std::vector<std::string>{"  ANN"});
    Frames(60);

    // A listed name closes the entry and makes nothing; Cancel now closes it.
    OpenNameEntry();
    // Typed in lower case but held in upper case, so it matches the listed "  ANN" only with both
    // spaces in front.
    Type("  ann");
    Enter();
    Frame();
    EXPECT_EQ(EnterName->PopUpStatus, 1);
    EXPECT_EQ(Names(), std::vector<std::string>{"  ANN"});
    Frames(60);
    OpenNameEntry();
    Click(*EnterName->ButtonCancel, 182, 40);
    EXPECT_EQ(EnterName->PopUpStatus, 1);
}

TEST_F(PopUpsTest, WithoutAutomaticProfilesTheMenuAsksForTheFirstName) {
    // The switch is a global, so it is put back right after the call, before an assertion could
    // end the test early.
    const int saved = AutoProfileCreate;
    AutoProfileCreate = 0;
    const TownRef town = CreateTown();
    Profiles->CheckProfileAtMenu(town);
    AutoProfileCreate = saved;
    UntilShown(*EnterName);
    // The entry holds the town until a name is accepted; the new profile must then own this same
    // object, not another one.
    EXPECT_EQ(EnterName->CurrTown, town);
    Click(*EnterName->ButtonCancel, 182, 40);
    EXPECT_EQ(EnterName->PopUpStatus, 2);
    Type("ann");
    Enter();
    Frame();
    ASSERT_NE(CurrProfile, nullptr);
    EXPECT_EQ(CurrProfile->Name, "ANN");
    EXPECT_EQ(CurrProfile->Town, town);
    // 65-78-78 are the codes of A, N and N.
    EXPECT_FALSE(userFile("Profiles/65-78-78.txt").empty());
}

TEST_F(PopUpsTest, TheQuestionsAnswerRunsOnlyOnceThePopupHasSlidOut) {
    // An empty answer means the case clicks a button of the popup instead of pushing a key; yes
    // then picks which one.
    const struct {
        const char* how;
        std::function<void()> answer;
        bool yes;
    } cases[] = {
        {"Y", [] { qvtest::PushPress(SDLK_y, SDL_SCANCODE_Y); }, true},
        {"Enter", [] { qvtest::PushPress(SDLK_RETURN, SDL_SCANCODE_RETURN); }, true},
        {"OK", {}, true},
        {"N", [] { qvtest::PushPress(SDLK_n, SDL_SCANCODE_N); }, false},
        {"Escape", [] { qvtest::PushPress(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE); }, false},
        {"Cancel", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        int yes = 0, no = 0;
        // The callbacks hold references to this round's counters, so the popup has to finish
        // within the round, which the loop below waits for.
        AskYesNo(
            "Really?", [&] { ++yes; }, [&] { ++no; });
        UntilShown(*YesOrNo);
        if (c.answer) {
            c.answer();
            Frame();
        } else {
            Click(c.yes ? *YesOrNo->ButtonOk : *YesOrNo->ButtonCancel, 182, 40);
        }
        ASSERT_EQ(YesOrNo->PopUpStatus, 1);
        // The limit of 200 frames keeps a popup that does not hide from hanging the test.
        int frames = 0;
        while (IsShown(*YesOrNo) && frames < 200) {
            // Checked before the frame runs, so the answer may come in the very frame that hides
            // the popup, but in none before it.
            EXPECT_EQ(yes + no, 0) << "answered before the slide ended";
            Frame();
            ++frames;
        }
        // Without a slide of some length the check inside the loop would hardly have run and would
        // prove nothing.
        EXPECT_GT(frames, 30);
        // Exact counts, so an answer that runs twice fails as well as one that does not run.
        EXPECT_EQ(yes, c.yes ? 1 : 0);
        EXPECT_EQ(no, c.yes ? 0 : 1);
    }
}

TEST_F(PopUpsTest, TheProfilesRowsFollowTheMouseAndAClickPicksOne) {
    for (const char* name : {"ANN", "BOB", "CAT"})
        ASSERT_TRUE(Profiles->AddNewProfile(name, nullptr));
    int greeted = 0;
    MainMenuUpdateProfileData = [&] { ++greeted; };
    Profiles->GoShow();
    UntilShown(*Profiles);
    // Read once the popup is shown, so that the offsets below are measured from where the panel
    // stands.
    const float x = Profiles->Panel->x, y = Profiles->Panel->y;
    // The points fit rows 40 high starting at y 76: 76 to 116, 116 to 156 and 156 to 196. Across,
    // 86 and 386 still hit while 85 and 387 miss.
    const struct {
        float dx, dy;
        int row; // -1 none
    } cases[] = {
        {86, 76, 0},   {386, 115, 0},  {387, 100, -1},
        {85, 100, -1}, {200, 116, 1}, // the lower row wins the shared edge
        {200, 196, 2}, {200, 197, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        MoveTo(x + c.dx, y + c.dy);
        Frame();
        EXPECT_EQ(Profiles->OverProfile, c.row < 0 ? nullptr : Profiles->ProfilesList[c.row]);
    }
    // 100 lies between 76 and 116, so the click picks the first row.
    ClickAt(x + 200, y + 100);
    EXPECT_EQ(CurrProfile->Name, "ANN");
    EXPECT_EQ(greeted, 1);
}

TEST_F(PopUpsTest, NewAndDeleteAreGreyedAtExactlySixAndExactlyOne) {
    // The cases must go upwards, because the loop below only adds profiles. Seven shows that New
    // is off at six alone, not from six on.
    const struct {
        int profiles;
        bool newOn, deleteOn;
    } cases[] = {{1, true, false}, {2, true, true}, {6, false, true}, {7, true, true}};
    Profiles->GoShow();
    UntilShown(*Profiles);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profiles);
        while (static_cast<int>(Profiles->ProfilesList.size()) < c.profiles)
            Profiles->ProfilesList.push_back(std::make_shared<TProfile>());
        // The buttons follow the list only when a frame runs.
        Frame();
        EXPECT_EQ(Profiles->ButtonNew->isEnabled != 0, c.newOn);
        EXPECT_EQ(Profiles->ButtonNewDisabled->isEnabled != 0, !c.newOn);
        EXPECT_EQ(Profiles->ButtonDelete->isEnabled != 0, c.deleteOn);
        EXPECT_EQ(Profiles->ButtonDeleteDisabled->isEnabled != 0, !c.deleteOn);
    }
    // A greyed button ignores clicks.
    Profiles->ProfilesList.resize(6);
    Frame();
    Click(*Profiles->ButtonNewDisabled, 109, 41);
    // Time enough for the name entry to appear if the click had been taken.
    Frames(5);
    EXPECT_FALSE(IsShown(*EnterName));
}

TEST_F(PopUpsTest, DeleteAsksFirstAndAYesMakesTheFirstListedCurrent) {
    for (const char* name : {"ANN", "BOB", "CAT"})
        ASSERT_TRUE(Profiles->AddNewProfile(name, nullptr));
    // The middle profile is made current, so that after the deletion the first listed one is
    // plainly a new choice and not the old one.
    Profiles->SetCurrProfile(Profiles->ProfilesList[1]);
    Profiles->GoShow();
    UntilShown(*Profiles);

    // No leaves everything as it was.
    Click(*Profiles->ButtonDelete, 109, 41);
    UntilShown(*YesOrNo);
    EXPECT_EQ(YesOrNo->Text->TextObject[0] ? 1 : 0, 1);
    qvtest::PushPress(SDLK_n, SDL_SCANCODE_N);
    // Covers the slide of the question, after which its answer runs.
    Frames(60);
    EXPECT_EQ(Names(), (std::vector<std::string>{"ANN", "BOB", "CAT"}));
    EXPECT_EQ(CurrProfile->Name, "BOB");

    UntilShown(*Profiles);
    Click(*Profiles->ButtonDelete, 109, 41);
    UntilShown(*YesOrNo);
    qvtest::PushPress(SDLK_y, SDL_SCANCODE_Y);
    Frames(60);
    EXPECT_EQ(Names(), (std::vector<std::string>{"ANN", "CAT"}));
    EXPECT_EQ(CurrProfile->Name, "ANN");
    EXPECT_TRUE(IsShown(*Profiles));

    // New opens the name entry over the list; OK closes the list.
    UntilShown(*Profiles);
    Click(*Profiles->ButtonNew, 109, 41);
    UntilShown(*EnterName);
    // Cancel is accepted here because a profile exists.
    Click(*EnterName->ButtonCancel, 182, 40);
    Frames(60);
    UntilShown(*Profiles);
    Click(*Profiles->ButtonOk, 182, 40);
    Frames(60);
    EXPECT_FALSE(IsShown(*Profiles));
}

} // namespace
