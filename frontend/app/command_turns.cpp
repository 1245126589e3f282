#include "app/command_turns.h"

#include <deque>

#include "app/commands.h"
#include "app/program_state.h"

namespace {

struct CommandTurns {
    bool running = false;
    std::deque<ControlId> waiting;
};
CommandTurns g_turns;

void RunNow(const CommandRow& row) {
    if (!Exiting()) row.run();
}

}  // namespace

void RunInTurn(void (*work)()) {
    g_turns.running = true;
    work();
    while (!g_turns.waiting.empty() && !Exiting()) {
        const ControlId next = g_turns.waiting.front();
        g_turns.waiting.pop_front();
        RunNow(*FindCommand(next));
    }
    g_turns.waiting.clear();
    g_turns.running = false;
}

bool RunCommand(ControlId id) {
    const CommandRow* row = FindCommand(id);
    if (row == nullptr) return false;
    if (g_turns.running) {
        g_turns.waiting.push_back(id);
    } else if (row->callsEngine) {
        if (!Exiting()) RunInTurn(row->run);
    } else {
        RunNow(*row);
    }
    return true;
}
