// Of the places a label may take, the one that hides the least of the graph.
#include "plot/LabelPlacement.h"

#include <gtest/gtest.h>

namespace {

struct TPlaceRow {
    const char* Name;
    TPlotContent Content;
    std::size_t Expected; // of the two boxes below: 0 at the right, 1 at the left
};

const QRectF Right(300, 10, 100, 20), Left(10, 10, 100, 20);

TEST(LabelPlacement, TakesThePlaceThatHidesTheLeast) {
    const TPlaceRow rows[] = {
        {"nothing_anywhere_keeps_the_first", {}, 0},
        {"a_plateau_through_the_first", {{QPolygonF({QPointF(250, 20), QPointF(450, 20)})}, {}, {}}, 1},
        // A spike with its points above and below the box: no point inside, yet it is hidden.
        {"a_spike_with_no_point_inside", {{QPolygonF({QPointF(350, 0), QPointF(351, 200)})}, {}, {}}, 1},
        {"a_peak_mark_outweighs_a_short_stretch_of_line",
         {{QPolygonF({QPointF(20, 15), QPointF(60, 15)})}, {QPointF(320, 20)}, {}},
         1},
        {"three_plateaus_outweigh_a_mark",
         {{QPolygonF({QPointF(0, 15), QPointF(150, 15)}), QPolygonF({QPointF(0, 20), QPointF(150, 20)}),
           QPolygonF({QPointF(0, 25), QPointF(150, 25)})},
          {QPointF(320, 20)},
          {}},
         0},
        {"a_label_placed_before_is_never_covered", {{}, {}, {QRectF(380, 25, 40, 20)}}, 1},
        {"less_of_a_line_wins",
         {{QPolygonF({QPointF(0, 20), QPointF(40, 20), QPointF(40, 300), QPointF(330, 300), QPointF(330, 20),
                      QPointF(400, 20)})},
          {},
          {}},
         1},
    };
    for (const TPlaceRow& row : rows)
        EXPECT_EQ(LeastHiding({Right, Left}, row.Content), row.Expected) << row.Name;
}

} // namespace
