#pragma once
// Generated single-player mission scripts of a chosen number of commands,
// for benchmarks and size tests. Deterministic: the same arguments give the
// same bytes. Lines end with CR LF.

#include <QByteArray>

// A single-player mission of exactly `commands` "!" commands (at least the
// header's) over `teams` teams (1 to 8). Team 1 is human, the others AI.
// After the header every team gets an equal share of placed objects,
// qualifiers, supplies and, for AI teams, defence positions.
inline QByteArray GenerateSinglePlayerMission(int commands, int teams = 8) {
  QByteArray s;
  int written = 0;
  auto line = [&](const QByteArray& text) {
    s += text;
    s += "\r\n";
    ++written;
  };
  auto num = [](long long n) { return QByteArray::number(n); };

  line("!SET_MAP \"data\\mission\\sMaps\\generated.map\"");
  line("!SET_MAX_PLAYER " + num(teams));
  for (int t = 0; t < teams; ++t) {
    line("!SET_CURR_PLAYER " + num(t));
    line(t == 0 ? "!SET_HUMAN_PLAYER " + num(t) : QByteArray("!SET_AI_PLAYER"));
    if (t == 0) line("!ADD_GOAL 3 1 0 1 // beat team 2");
  }

  const int perTeam = qMax(0, commands - written) / teams;
  int extra = qMax(0, commands - written) % teams;
  for (int t = 0; t < teams; ++t) {
    int budget = perTeam + (extra > 0 ? 1 : 0);
    if (extra > 0) --extra;
    if (budget == 0) continue;
    line("!SET_CURR_PLAYER " + num(t) + " // team " + num(t + 1));
    --budget;
    for (int i = 0; budget > 0; ++i) {
      const int x = (i * 7 + t * 23) % 200;
      const int y = (i * 13 + t * 29) % 200;
      switch (i % 10) {
        case 0: line("!SET_STREET " + num(x) + " " + num(y)); break;
        case 1: line("!SET_FIELD " + num(x) + " " + num(y)); break;
        case 2: line("!SET_WINEFIELD " + num(x) + " " + num(y)); break;
        case 3: line("!SET_HOUSE " + num(i % 28 == 26 ? 11 : i % 28) + " " + num(x) + " " + num(y) +
                     " // house " + num(i));
                break;
        case 4: line("!SET_HOUSE_DAMAGE " + num(i % 100)); break;
        case 5: line("!SET_UNIT " + num(i % 14) + " " + num(x) + " " + num(y)); break;
        case 6: line("!SET_GROUP " + num(14 + i % 16) + " " + num(x) + " " + num(y) + " " +
                     num(i % 8) + " " + num(1 + i % 4) + " " + num(1 + i % 20));
                break;
        case 7: line("!SEND_GROUP " + num(y) + " " + num(x) + " " + num(i % 8)); break;
        case 8: line("!ADD_WARE " + num(i % 28) + " " + num(i % 500)); break;
        default:
          line(t == 0 ? "!ADD_WEAPON " + num(16 + i % 11) + " " + num(i % 50)
                      : "!SET_AI_DEFENSE " + num(x) + " " + num(y) + " " + num(i % 8) + " " +
                            num(i % 4) + " " + num(5 + i % 10) + " " + num(i % 2));
          break;
      }
      --budget;
    }
  }
  return s;
}
