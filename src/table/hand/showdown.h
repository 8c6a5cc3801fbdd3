#pragma once

#include "table/table_feature.h"

namespace darov::table {

/// From the server's result to the winner display: the hands are shown and announced one by one.
class Showdown : public TableFeature {
public:
    using TableFeature::TableFeature;

    /// A second result replaces the first.
    void showResult();

private:
    Sequence endBetting();
    Sequence cardOpen();
    void turnUp(const User& player);
};

}  // namespace darov::table
