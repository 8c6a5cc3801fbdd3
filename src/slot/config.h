#pragma once

namespace darov::Rotaval {

/// Where a holder goes in the draw order when it takes a new symbol.
enum class HolderSortMode { DoNotSort, AppearAsLastSibling, AppearAsFirstSibling };

struct AdvancedConfig {
    bool disableHiddenRows = true;
    bool skipStartupValidation = false;
    /// The strip index that the lowest holder starts with; negative for a random one.
    int initialReelPosition = 0;
};

struct SlotConfig {
    /// Activates the machine when it is first shown.
    bool autoActivate = true;
    /// Starts a round at activation and after every round.
    bool autoStartRound = true;
    bool firstLineAlwaysActive = true;
    /// Way-game rules: a run of cells pays once, and only at its full length.
    bool alternativeLineCheck = false;
    int symbolsPerReel = 20;
    /// The number of reels.
    int reelLength = 5;
    int rows = 3;
    int hiddenTopRows = 2;
    int hiddenBottomRows = 1;
    /// How far a stopping holder may sink below the wrap line, so that a bounce does not wrap it.
    float magrinBottomRow = 60;
    HolderSortMode sortSymbolTransform = HolderSortMode::DoNotSort;
    AdvancedConfig advanced;

    int totalRows() const { return rows + hiddenTopRows + hiddenBottomRows; }
    bool isHiddenRow(int row) const { return row < hiddenTopRows || row >= hiddenTopRows + rows; }
};

/// For trying a machine out.
struct SlotDebug {
    bool fastSpin = false;
    bool alwaysMaxLines = false;
    bool skipIntro = false;
};

}  // namespace darov::Rotaval
