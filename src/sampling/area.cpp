/*
 * Sizes the odd-sided sampling square, places it around a centre, and averages the counted pixels
 * of a copied block in linear light.
 */
#include "sampling/area.h"

#include "colour/linear_average.h"

int SteppedAreaSide(int side, int steps) {
    // Moves by 2 whatever the size of steps: side 5 with steps 3 gives 7, and with -1 gives 3;
    // side 15 with +1 gives 17, past the limit, so 15 stays.
    const int stepped = side + 2 * (steps > 0 ? 1 : steps < 0 ? -1 : 0);
    return stepped < SmallestAreaSide || stepped > LargestAreaSide ? side : stepped;
}

ScreenRect AreaAround(ScreenPoint centre, int side) {
    // Side 5 gives reach 2, so centre (10, 10) gives left 8 and right 13 (exclusive), five pixels
    // wide.
    const int reach = side / 2;
    return {centre.x - reach, centre.y - reach, centre.x + reach + 1, centre.y + reach + 1};
}

PixelBytes AreaAverage(const std::uint8_t* block, std::size_t blockStride, ScreenPoint centre,
                       int side, std::span<const ScreenRect> monitors,
                       std::span<const ScreenRect> own) {
    const ScreenRect area = AreaAround(centre, side);
    LinearAverage average;
    for (int row = 0; row < side; ++row) {
        const std::uint8_t* pixel = block + static_cast<std::size_t>(row) * blockStride;
        for (int column = 0; column < side; ++column, pixel += 3) {
            const std::int64_t x = std::int64_t{area.left} + column;
            const std::int64_t y = std::int64_t{area.top} + row;
            const bool isCentre = x == centre.x && y == centre.y;
            if (isCentre || (InAny(monitors, x, y) && !InAny(own, x, y))) {
                average.Add({pixel[0], pixel[1], pixel[2]});
            }
        }
    }
    return average.Mean();
}
