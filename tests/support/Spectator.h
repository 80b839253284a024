// Sits through what a player only watches: dialogues and battles.
#pragma once

#include "tests/support/GameDriver.h"

namespace vaq::test {

/// Taps the dialogue on show, if any, to its end. Answers all its texts, one after the other.
std::string readTalk(GameDriver& game);
/// Goes on through dialogues and waves until the result pop-up is up.
void watchBattle(GameDriver& game, Screen result = Screen::WinView);
/// Confirms a new role level, if there is one, and the campaign's or the dice board's result.
void leaveResult(GameDriver& game);

} // namespace vaq::test
