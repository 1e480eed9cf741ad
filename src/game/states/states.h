#pragma once

#include "game/play_state_machine.h"

namespace tovrick {

// Each family adds its states to the table.

/// Before a run: the wait for a tap, and the help.
void addStartStates(PlayStateMachine::States& states, const PlayState::Refs& refs);
/// An attempt, and its two ends.
void addRunStates(PlayStateMachine::States& states, const PlayState::Refs& refs);
/// The two pauses, and the skip popup.
void addPauseStates(PlayStateMachine::States& states, const PlayState::Refs& refs);
/// A replay, and the panels that follow it.
void addReplayStates(PlayStateMachine::States& states, const PlayState::Refs& refs);

}  // namespace tovrick
