#include "app/command_turns.h"

#include <deque>

#include "app/commands.h"
#include "app/program_state.h"

namespace {

struct Turn {
    const CommandRow* row;
    uint32_t ticket;  // 0 for the program's own commands
};

struct CommandTurns {
    bool running = false;
    std::deque<Turn> waiting;
    uint32_t lastTicket = 0;
    uint32_t doneTicket = 0;
};
CommandTurns g_turns;

void RunNow(const Turn& turn) {
    if (Exiting()) return;
    turn.row->run();
    if (turn.ticket != 0) g_turns.doneTicket = turn.ticket;
}

void RunOrQueue(const Turn& turn) {
    if (g_turns.running) {
        g_turns.waiting.push_back(turn);
    } else if (turn.row->callsEngine) {
        g_turns.running = true;
        RunNow(turn);
        while (!g_turns.waiting.empty() && !Exiting()) {
            const Turn next = g_turns.waiting.front();
            g_turns.waiting.pop_front();
            RunNow(next);
        }
        g_turns.waiting.clear();
        g_turns.running = false;
    } else {
        RunNow(turn);
    }
}

}  // namespace

void RunInTurn(const CommandRow& row) { RunOrQueue(Turn{&row, 0}); }

bool RunCommand(ControlId id) {
    const CommandRow* row = FindCommand(id);
    if (row == nullptr) return false;
    RunOrQueue(Turn{row, 0});
    return true;
}

uint32_t RunChannelCommand(ChannelCommand command) {
    const CommandRow* row = FindChannelCommand(command);
    if (row == nullptr) return 0;
    const uint32_t ticket = ++g_turns.lastTicket;
    RunOrQueue(Turn{row, ticket});
    return ticket;
}

bool ChannelCommandDone(uint32_t ticket) { return ticket <= g_turns.doneTicket; }
