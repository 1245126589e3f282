// The program's side of the engine thread: commands hand it their engine calls and
// return at once. While it works for longer than a moment the settings window shows
// that the settings are being applied.
#pragma once

#include <cstdint>
#include <functional>

// Engine calls to run in their turn.
void HandEngine(std::function<void()> calls);
// An Apply's or OK's record: one that comes while another waits takes its place.
void HandEngineRecord(std::function<void()> calls);
// Marks another program's command done once everything handed over before it has run.
void MarkDoneInTurn(uint32_t ticket);
