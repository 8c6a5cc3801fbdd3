#pragma once

#include "table/table_feature.h"

namespace darov::table {

/// In a window that is not 16:9 the table is either stretched to fill it, or keeps its shape.
class ScreenRatio : public TableFeature {
public:
    explicit ScreenRatio(Table& owner);

private:
    void onFrame() override;
    void toggle();
    void apply();

    Vec2 windowSize_{0};
};

}  // namespace darov::table
