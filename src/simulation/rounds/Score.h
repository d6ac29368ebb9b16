#pragma once

#include "simulation/rounds/KeyPerformanceIndicators.h"

namespace Game::Model {

/// The three indicators as one number from 0 to 15,000, which it hands to the running objective.
class Score {
public:
    /// Without a game, no mission counts as loaded.
    Score(Corvane::Framework::IGame* game, KeyPerformanceIndicators& keyPerformanceIndicators, Round& round);

    Platform::Event<> OnScoreChangeEvent;

    int Amount() const { return score; }
    void SetScore(int roundIndex);

private:
    int score = 0;
    Corvane::Framework::IGame* game;
    KeyPerformanceIndicators& keyPerformanceIndicators;
    Round& round;
};

} // namespace Game::Model
