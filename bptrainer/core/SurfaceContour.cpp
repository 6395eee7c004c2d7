#include "core/SurfaceContour.h"

namespace bptrainer {

namespace {

// Where the level crosses the edge from a (value va) to b (value vb), by linear
// interpolation; the values lie on both sides of the level.
GridPoint Crossing(GridPoint a, double va, GridPoint b, double vb, double level)
{
    const double t = (level - va) / (vb - va);
    return {a.k1 + t * (b.k1 - a.k1), a.k2 + t * (b.k2 - a.k2)};
}

}  // namespace

std::vector<ContourSegment> ContourSegments(const DecisionSurface& surface, double level)
{
    std::vector<ContourSegment> segments;
    const int n = surface.Grid.Samples;
    for (int k2 = 0; k2 + 1 < n; ++k2) {
        for (int k1 = 0; k1 + 1 < n; ++k1) {
            // Corners counter-clockwise from the lower left.
            const GridPoint corner[4] = {{double(k1), double(k2)},
                                         {double(k1 + 1), double(k2)},
                                         {double(k1 + 1), double(k2 + 1)},
                                         {double(k1), double(k2 + 1)}};
            const double value[4] = {surface.At(k1, k2), surface.At(k1 + 1, k2), surface.At(k1 + 1, k2 + 1),
                                     surface.At(k1, k2 + 1)};
            int above = 0;
            for (int c = 0; c < 4; ++c)
                above |= (value[c] > level) << c;
            if (above == 0 || above == 15)
                continue;

            // The crossings on the square's edges, in order round the square.
            GridPoint crossing[4];
            int count = 0;
            for (int edge = 0; edge < 4; ++edge) {
                const int next = (edge + 1) % 4;
                if (((above >> edge) & 1) != ((above >> next) & 1))
                    crossing[count++] = Crossing(corner[edge], value[edge], corner[next], value[next], level);
            }
            if (count == 2) {
                segments.push_back({crossing[0], crossing[1]});
                continue;
            }
            // A saddle: four crossings, on edges 0..3. If the centre lies on the
            // side of corner 0, the line cuts off corners 1 and 3; otherwise 0 and 2.
            const double centre = (value[0] + value[1] + value[2] + value[3]) / 4;
            const bool centreWithCorner0 = (centre > level) == ((above & 1) != 0);
            if (centreWithCorner0) {
                segments.push_back({crossing[0], crossing[1]});
                segments.push_back({crossing[2], crossing[3]});
            } else {
                segments.push_back({crossing[3], crossing[0]});
                segments.push_back({crossing[1], crossing[2]});
            }
        }
    }
    return segments;
}

}  // namespace bptrainer
