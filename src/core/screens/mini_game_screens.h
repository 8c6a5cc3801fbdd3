#pragma once

#include <cstdint>

namespace darov {

inline constexpr int kRouletteSlices = 8;

/// A round of the card-open game, which the server has already decided.
struct CardOpenRound {
    int card1_Num = 0;
    int card2_Num = 0;
    int regame_Count = 0;
    std::int64_t reward_asset = 0;
};

/// The choice of mini-game.
class MiniGameHubScreen {
public:
    virtual void SuccessGoJewelCatching() = 0;
    /// Entry to jewel mining or to the gwang-select game was refused.
    virtual void FailGoJewelCatching() = 0;

protected:
    ~MiniGameHubScreen() = default;
};

/// The card-open game.
class CardOpenScreen {
public:
    virtual void GameStart(const CardOpenRound& round) = 0;
    /// The round was refused, or came with a card that does not exist.
    virtual void DDangMiniGameFail() = 0;
    virtual void NotEnoughStarChip() = 0;
    /// The answers to the second pick: the round is over, or a re-game follows.
    virtual void ReceviceSelect2Card() = 0;
    virtual void ReceviceSelect2Card_regame() = 0;

protected:
    ~CardOpenScreen() = default;
};

/// The lucky roulette.
class RouletteScreen {
public:
    /// Darov::roulette_result is a slice from 0 to 7, or -1 when the server named none of them.
    virtual void StartRoulette() = 0;
    virtual void FailRouletteResult() = 0;

protected:
    ~RouletteScreen() = default;
};

/// Jewel mining.
class JewelScreen {
public:
    virtual void ShowMyJewel() = 0;
    virtual void SuccessJewelChange() = 0;
    virtual void SuccessJewelLevelUp() = 0;
    virtual void FailJewelLevelUp(bool jewelKept) = 0;
    virtual void FailJewel_NotEnoughChip() = 0;
    virtual void Jewel_NotTime() = 0;

protected:
    ~JewelScreen() = default;
};

/// The gwang-select betting game.
class GwangSelectScreen {
public:
    virtual void successBetting() = 0;
    virtual void AlreadyBetting() = 0;
    virtual void NewGameStart() = 0;

protected:
    ~GwangSelectScreen() = default;
};

}  // namespace darov
