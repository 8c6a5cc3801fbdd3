#pragma once

#include "table/table_feature.h"
#include "table/view/card_views.h"

namespace darov::table {

/// The list of all hands, which slides to the player's own and lights it.
class JokboBoard : public TableFeature {
public:
    explicit JokboBoard(Table& owner);

    void setJokboBoard();
    void clear();
    /// The final pair's choice lies over most of the board: the rest of it would show cut-off names.
    void makeWayForChoice(bool choosing);

private:
    void toggle();
    void showBoard(bool shown) const;
    void drag(const Drag& finger);
    void light(int row) const;
    void slideTo(float y);

    JokboBoardView view_;
    float dragFrom_ = 0;
};

}  // namespace darov::table
