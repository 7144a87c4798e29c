#pragma once

// Steps shared by the game statistics (Stat_Rec) and the sequence statistics (TSequenceStat), whose
// day, session and streak counters carry the same names.

#include <cstdint>

namespace quillon::records {

// Adds to a 32-bit counter the way the files' counters wrap around.
inline int32_t WrapAdd(int32_t a, int64_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(static_cast<int32_t>(b)));
}

// A new day zeroes the Today counters; every load starts a new session.
template <typename Stat>
void ResetDayAndSessionCounters(Stat& s, double today) {
  if (s.TodayDate != today) {
    s.TodayDate = today;
    s.Today_looses = s.today_wins = 0;
    s.Today_Score = 0;
    s.TodayBestTime = 0;
    s.TodayMaxWonStreak = s.TodayMaxLostStreak = s.TodayCurrentStreak = s.TodayStreakStatus = 0;
    s.TodayTotalWinMoves = 0;
    s.TodayMinWinMoves = s.TodayMaxWinMoves = 0;
  }
  s.Session_looses = s.Session_wins = 0;
  s.Session_Score = 0;
  s.SessionBestTime = 0;
  s.SessionMaxWonStreak = s.SessionMaxLostStreak = s.SessionCurrentStreak = s.SessionStreakStatus = 0;
  s.SessionTotalWinMoves = 0;
  s.SessionMinWinMoves = s.SessionMaxWinMoves = 0;
}

// A win: a losing streak ends (status 0) and the winning streak (status 1) grows.
template <typename Cur, typename Status>
void WinStreak(Cur& current, Status& status) {
  if (status == 0) {
    status = 1;
    current = 0;
  }
  ++current;
}

// A loss: a winning streak ends and the losing streak grows, raising its maximum.
template <typename Max, typename Cur, typename Status>
void LoseStreak(Max& maxLost, Cur& current, Status& status) {
  if (status == 1) {
    status = 0;
    current = 0;
  }
  ++current;
  if (maxLost < current) maxLost = current;
}

}  // namespace quillon::records
