/*
 * Checks the player-name boxes. Enter in Edit1 copies the stored name of the id it holds into
 * Edit2. Enter in Edit2 stores Edit2's text under that id, offers a colour dialog preset with the
 * player's colour, and redraws whether or not a colour was chosen. Other keys do nothing, ids
 * outside 0 to 15 are refused without any change, and text that is not a number raises the
 * conversion error. Closing the window empties the sample list and can be repeated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_harness.h"
#include "platform/convert.h"

namespace vhr::test {
namespace {

using NamesTest = FormTest;

TEST_F(NamesTest, EnterInTheIdBoxShowsTheStoredName) {
  mem.Edit1.SetText("2");
  // Only Enter, key code 13, acts; 'x' leaves Edit2 showing what it held before.
  form.Edit1KeyPress('x');
  EXPECT_EQ(mem.Edit2.Text(), "Player0");
  form.Edit1KeyPress(13);
  EXPECT_EQ(mem.Edit2.Text(), "P2");
  state.replay.PlayerNames[2].clear();
  form.Edit1KeyPress(13);
  EXPECT_EQ(mem.Edit2.Text(), "");
  EXPECT_EQ(Redraws(), 0);
}

TEST_F(NamesTest, EnterInTheNameBoxStoresTheNameAndOffersTheColour) {
  const Color defaultColour = state.tables.PlayerColours[0];
  services.colourDialogAnswer = 0x123456;
  // Edit1 still holds the start-up id 0, so the name and the chosen colour go to player 0.
  form.Edit2KeyPress(13);
  EXPECT_EQ(state.replay.PlayerNames[0], "Player0");
  EXPECT_EQ(state.tables.PlayerColours[0], 0x123456u);
  EXPECT_EQ(services.colourPresets, (std::vector<Color>{defaultColour}));
  EXPECT_EQ(Redraws(), 1);
  EXPECT_EQ(mem.Edit1.Text(), "0");
  EXPECT_EQ(mem.Edit2.Text(), "Player0");

  // Cancelled: the new name stays, the colour too, and it still redraws.
  services.colourDialogAnswer.reset();
  mem.Edit2.SetText("");
  form.Edit2KeyPress(13);
  EXPECT_EQ(state.replay.PlayerNames[0], "");
  EXPECT_EQ(state.tables.PlayerColours[0], 0x123456u);
  // Each dialog is preset with the player's current colour, so the second one offers the 0x123456
  // chosen by the first.
  EXPECT_EQ(services.colourPresets, (std::vector<Color>{defaultColour, 0x123456}));
  EXPECT_EQ(Redraws(), 2);

  form.Edit2KeyPress('a');
  EXPECT_EQ(services.colourPresets.size(), 2u);
  EXPECT_EQ(Redraws(), 2);
}

TEST_F(NamesTest, OnlyIdsZeroToFifteenAreAccepted) {
  struct Case {
    const char* text;
    int id;  // -1: refused
  };
  // The conversion accepts a leading space and sign and $ hex: $F is 15 and passes, while $10 is
  // 16 and is refused like 16 and -1.
  const std::vector<Case> cases = {{"15", 15}, {" +15", 15}, {"$F", 15}, {"0", 0},
                                   {"16", -1}, {"-1", -1},   {"$10", -1}};
  const auto defaults = ProgramState{}.replay.PlayerNames;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    state.replay.PlayerNames = defaults;
    mem.Edit1.SetText(c.text);
    mem.Edit2.SetText("Zed");
    ForgetHistory();
    services.colourPresets.clear();

    form.Edit1KeyPress(13);
    // A refused id leaves Edit2 untouched; Enter in Edit2 then stores nothing, opens no dialog and
    // does not redraw.
    EXPECT_EQ(mem.Edit2.Text(), c.id < 0 ? "Zed" : defaults[static_cast<size_t>(c.id)]);
    mem.Edit2.SetText("Zed");
    form.Edit2KeyPress(13);
    const bool accepted = c.id >= 0;
    EXPECT_EQ(services.colourPresets.size(), accepted ? 1u : 0u);
    EXPECT_EQ(Redraws(), accepted ? 1 : 0);
    auto expected = defaults;
    if (accepted) expected[static_cast<size_t>(c.id)] = "Zed";
    EXPECT_EQ(state.replay.PlayerNames, expected);
  }
}

TEST_F(NamesTest, AnIdThatIsNotANumberRaisesTheConversionErrorAndChangesNothing) {
  mem.Edit1.SetText("abc");
  const auto names = state.replay.PlayerNames;
  // Both Enter handlers convert Edit1 first, so both raise the same message before touching the
  // names, the dialog or the image.
  for (auto handler : {&ReplayForm::Edit1KeyPress, &ReplayForm::Edit2KeyPress}) {
    try {
      (form.*handler)(13);
      ADD_FAILURE() << "no conversion error";
    } catch (const EConvertError& error) {
      EXPECT_STREQ(error.what(), "'abc' is not a valid integer value");
    }
  }
  EXPECT_EQ(state.replay.PlayerNames, names);
  EXPECT_EQ(mem.Edit2.Text(), "Player0");
  EXPECT_TRUE(services.colourPresets.empty());
  EXPECT_EQ(Redraws(), 0);
}

TEST_F(NamesTest, ClosingTheWindowEmptiesTheSampleList) {
  TempLog log(SampleLines("1", 0, "0", "0", "0") + SampleLines("2", 1, "0", "0", "0"));
  ASSERT_TRUE(form.OpenLog(log.Path()));
  ASSERT_EQ(state.replay.EventList.Count(), 2u);
  // Closing again on the already emptied list is harmless.
  form.FormClose();
  EXPECT_TRUE(state.replay.EventList.Empty());
  form.FormClose();
  EXPECT_TRUE(state.replay.EventList.Empty());
}

}  // namespace
}  // namespace vhr::test
