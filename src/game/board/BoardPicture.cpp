/*
 * Turns the tiles of a board into flat polygons and glyph stamps, and finds the tile under a
 * pixel. `BoardPicture::Draw` drops tiles out of sight, sorts the rest from far to near and passes
 * them to a `Painter`, which projects each shape and appends it to the sheet of its layer. What
 * hides what thus depends on the layer first and on the order of the calls second. `Pick` goes the
 * other way, from a pixel to the world, and relies on the same heights that the painter uses.
 */
#include "game/board/BoardPicture.h"

#include "game/board/Colors.h"

#include <QVarLengthArray>

namespace Game {
namespace {

constexpr float BlockHeight = 0.55f;
constexpr float BankShare = 0.7f; ///< How far terrain in the water rises towards the quay's surface.
constexpr float TileReach = 1.6f; ///< Nothing that is drawn for a tile lies further from its centre.
constexpr QVector3D BadgeOffset(0.42f, 0, -0.42f);
constexpr int TowardsPlayer = 5; ///< Of `Coordinates::Directions`.
constexpr float BadgeSize = 0.58f;

/// How high the build on a tile rises above it.
float HeightOf(const TileLook::Function& function, const Tile& tile)
{
    // Terrain on a tile at height 0 gets no height at all. On one at -1 it gets 0.7, so that its
    // top lies at -0.3. `Pick` repeats this sum and has to change along with it.
    if (function.hasContract)
        return BlockHeight;
    return -tile.position.y() * BankShare;
}

// Shapes

/// The outline of what covers one hex, counter-clockwise around its centre. Side by side, those of joined hexes make
/// one shape, and each of them is convex.
class Outline {
public:
    struct Point {
        QVector3D offset;
        bool startsWall; ///< Whether the stretch to the next point is on the outside of the whole shape.
    };

    /// Free edges keep `inset` from the hex's own. Joined ones reach `overlap` beyond it, so that no seam shows.
    explicit Outline(float inset, Joins joins = {}, float rounding = 0.16f, float overlap = 0.035f)
    {
        const auto reach = [&](int edge) { return HexApothem + (joins[edge] ? overlap : -inset); };
        for (int edge = 0; edge < 6; ++edge) {
            const int next = (edge + 1) % 6;
            const float a = reach(edge);
            const float b = reach(next);
            // The point that lies `a` along one normal and `b` along the next. The normals have
            // length 1 and stand 60 degrees apart, so their dot product is 0.5, and solving the
            // two equations divides by 1 - 0.5 * 0.5 = 0.75.
            const QVector3D corner = (Normals[edge] * (a - b / 2) + Normals[next] * (b - a / 2)) / 0.75f;
            // Next to a joined edge the corner stays sharp, since rounding would open a gap
            // between the two tiles. The stretch that starts here runs along `next`, so that edge
            // decides about the wall.
            if (joins[edge] || joins[next] || rounding == 0) {
                points.push_back({corner, !joins[next]});
                continue;
            }
            const QVector3D before = corner - Along(edge) * rounding;
            const QVector3D after = corner + Along(next) * rounding;
            // The middle point lies halfway along the quadratic curve from `before` to `after`
            // that has `corner` as its control point. Both edges are free here, so all three
            // stretches are on the outside.
            for (const QVector3D point : {before, (before + 2 * corner + after) / 4, after})
                points.push_back({point, true});
        }
    }

    /// Any convex shape, as x and z.
    explicit Outline(std::initializer_list<QPointF> corners)
    {
        for (const QPointF corner : corners)
            points.push_back({QVector3D(corner.x(), 0, corner.y()), true});
    }

    // Six corners of three points each are the most that a hex can need.
    QVarLengthArray<Point, 18> points;

    /// In the order of `Coordinates::Directions`.
    static constexpr QVector3D Normals[6] = {{HexApothem, 0, -0.5f}, {HexApothem, 0, 0.5f}, {0, 0, 1},
        {-HexApothem, 0, 0.5f}, {-HexApothem, 0, -0.5f}, {0, 0, -1}};

private:
    // The normal turned by a quarter, which is the direction in which the outline runs along that
    // edge.
    static QVector3D Along(int edge) { return {-Normals[edge].z(), 0, Normals[edge].x()}; }
};

QVector3D Lifted(QVector3D point, float height)
{
    return point + QVector3D(0, height, 0);
}

/// How many steps a hex lies from the quay of a map of that size.
int StepsFromQuay(Coordinates hex, int mapSize)
{
    const int beyondRadius = Coordinates::Distance({}, hex) - (mapSize - 1);
    // The quay is a hexagon cut off to a band, and the greater distance counts. One step within a
    // column changes Q + 2R by 2, hence the half, rounded up. For a map size of 5, the hex with Q
    // 0 and R 4 is beyond the band by (8 - 4 + 1) / 2 = 2 steps.
    const int beyondBand = (std::abs(hex.Q() + 2 * hex.R()) - (mapSize - 1) + 1) / 2;
    return std::max({beyondRadius, beyondBand, 0});
}

/// From 0 to 1, and always the same for a hex: it keeps large areas from looking stamped out.
float Grain(Coordinates hex)
{
    return std::hash<Coordinates>()(hex) % 101 / 100.0f;
}

// Colours

QColor Mix(const QColor& from, const QColor& to, float share)
{
    // A share of 0 gives `from` and 1 gives `to`. The alpha of both is dropped and the result is
    // opaque, so `Faded` has to come after mixing, not before.
    const auto channel = [&](int a, int b) { return qRound(a + (b - a) * share); };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue())};
}

QColor Faded(QColor color, float alpha)
{
    color.setAlphaF(alpha);
    return color;
}

/// Builds one drawing. The camera looks down, so what lies higher hides what lies lower: the picture is built in
/// layers from the water up, and within a layer from far to near.
class Painter {
public:
    Painter(const BoardPicture& picture, const BoardStyle& style, GlyphCache& glyphs)
        : board(picture.board)
        , projection(picture.projection)
        , style(style)
        , glyphs(glyphs)
    {
    }

    void DrawShallows(int mapSize);
    void DrawBoat(Coordinates hex);
    void DrawTile(const Tile& tile, const TileLook& look);
    std::vector<Drawing::Sheet> Finish() { return std::move(layers); }

private:
    // The values index `layers`, and a later sheet is painted over an earlier one, so moving an
    // entry changes what hides what. Shadows follow the ground, for instance, so that a block
    // darkens the tiles beside it, and roofs come last because nothing is drawn above them.
    enum Layer {
        Shallows,
        Foam,
        QuayWalls,
        BankWalls,
        BankRims,
        Banks,
        Kerbs,
        Quay,
        Paving,
        GroundRims,
        Ground,
        Shadows,
        BlockWalls,
        RoofRims,
        Roofs,
        LayerCount
    };

    void DrawQuay(const Tile& tile, bool isPaved);
    void DrawFenders(QVector3D centre, float height);
    void DrawPaint(QVector3D centre, const PlanPaint& paint);
    void DrawTint(QVector3D centre, const TileLook::FunctionGroup& group);
    void DrawTerrain(const Tile& tile, const TileLook::Function& function);
    void DrawBlock(QVector3D centre, const TileLook::Function& function);
    void DrawAddMark(const Tile& tile, const TileLook& look);

    void Fill(Layer layer, QVector3D centre, const Outline& outline, const QColor& color, float scale = 1);
    void Walls(Layer layer, QVector3D top, float height, const Outline& outline, const QColor& color);
    void Glyph(Layer layer, QVector3D centre, float size, const QString& glyph, const QColor& ink,
        const QColor& disc = {0, 0, 0, 0});
    QColor TintOf(const TileLook::FunctionGroup& group) const
    {
        return Mix(Mix(style.sand, Qt::white, 0.65f), ToColor(group.color), 0.26f);
    }
    // The grey value runs from 0 to 255: very light grounds get navy ink, the others white.
    QColor InkOn(const QColor& ground) const { return qGray(ground.rgb()) > 205 ? style.navy : Qt::white; }

    const Board& board;
    const Projection& projection;
    const BoardStyle& style;
    GlyphCache& glyphs;
    // One sheet for each layer, there from the start, so that `Fill`, `Walls` and `Glyph` can
    // index it unchecked. `Finish` moves them out, after which the painter must not draw again.
    std::vector<Drawing::Sheet> layers{LayerCount};
};

void Painter::DrawShallows(int mapSize)
{
    constexpr float AlphaAtSteps[] = {0.78f, 0.72f, 0.4f, 0.15f};
    // The small inset keeps the cells apart. They are translucent, and where two overlapped a
    // darker line would show.
    const Outline cell(0.007f, {}, 0);
    for (const Coordinates hex : Coordinates::Field({}, mapSize + std::size(AlphaAtSteps))) {
        const int steps = StepsFromQuay(hex, mapSize);
        const QVector3D centre = PositionOf(hex, board.WaterLevel());
        const Tile* tile = board.Find(hex);
        // Water is left out just under quay tiles that are at rest and also lie within a quay two
        // sizes smaller. Near the rim, and below tiles that still move, it may be seen and is
        // drawn.
        const bool isCovered = tile && tile->IsQuay() && tile->body.isNull() && StepsFromQuay(hex, mapSize - 2) == 0;
        if (steps < std::ssize(AlphaAtSteps) && !isCovered && projection.Shows(centre, TileReach))
            Fill(Shallows, centre, cell, Faded(style.shallows, AlphaAtSteps[steps] * (0.88f + 0.24f * Grain(hex))));
    }
}

void Painter::DrawBoat(Coordinates hex)
{
    constexpr float Freeboard = 0.24f;
    const QVector3D centre = PositionOf(hex, board.WaterLevel());
    if (!projection.Shows(centre, TileReach))
        return;

    const Outline hull({{-0.85, -0.16}, {-0.75, -0.25}, {0.45, -0.25}, {0.75, -0.15}, {0.95, 0}, {0.75, 0.15},
        {0.45, 0.25}, {-0.75, 0.25}, {-0.85, 0.16}});
    // The walls hang down from the deck by the freeboard and so end exactly at the water.
    const QVector3D deck = Lifted(centre, Freeboard);
    Fill(Foam, centre, hull, Faded(style.foam, 0.6f), 1.2f);
    Walls(BankWalls, deck, Freeboard, hull, style.navy);
    Fill(BankRims, deck, hull, Qt::white);
    Fill(BankRims, deck, hull, style.quay, 0.88f);

    const Outline box({{-0.13, -0.16}, {0.13, -0.16}, {0.13, 0.16}, {-0.13, 0.16}});
    const std::tuple<float, float, QColor> load[] = {{0.38f, 0.18f, Mix(style.danger, style.accent, 0.4f)},
        {0.09f, 0.18f, style.shallows}, {-0.2f, 0.18f, Mix(style.navy, style.shallows, 0.35f)},
        {-0.56f, 0.4f, Qt::white}};
    // The walls of the boxes share a layer with the deck and hide it because they are added later.
    // Their tops go one layer up and cover the upper ends of the walls.
    for (const auto& [x, height, color] : load) {
        const QVector3D top = deck + QVector3D(x, height, 0);
        Walls(BankRims, top, height, box, Mix(color, style.navy, 0.35f));
        Fill(Banks, top, box, color);
    }
}

void Painter::DrawTile(const Tile& tile, const TileLook& look)
{
    const QVector3D centre = tile.Centre();
    if (tile.IsQuay())
        DrawQuay(tile, look.Empty());
    if (tile.paint.isShown)
        DrawPaint(centre, tile.paint);
    // The add mark takes the place of the tint, but shows the colours of the same group itself.
    // Either one lies over the paint of the plan, as it goes to the same layers later.
    if (look.add)
        DrawAddMark(tile, look);
    else if (look.functionGroup)
        DrawTint(centre, *look.functionGroup);
    if (!look.function)
        return;

    const bool isBlock = look.function->hasContract;
    if (isBlock)
        DrawBlock(centre, *look.function);
    else
        DrawTerrain(tile, *look.function);

    // Added after the block, whose icon is in the same layer, so that the badge lies on top of it.
    // The mark for removal wins over the lock, and locked terrain shows none.
    const QVector3D badge = Lifted(centre + BadgeOffset, HeightOf(*look.function, tile));
    if (look.remove)
        Glyph(Roofs, badge, BadgeSize, style.removeGlyph, style.danger, Qt::white);
    else if (look.function->locked && isBlock)
        Glyph(Roofs, badge, BadgeSize, style.lockGlyph, Qt::white, style.navy);
}

void Painter::DrawQuay(const Tile& tile, bool isPaved)
{
    // A neighbour counts as joined only while it is displaced by exactly the same amount. A tile
    // that rises ahead of the others therefore has walls of its own until they are level again.
    const Joins joins = JoinsWhere(tile.coordinates, [&](Coordinates hex) {
        const Tile* neighbor = board.Find(hex);
        return neighbor && neighbor->IsQuay() && neighbor->body == tile.body;
    });
    const QVector3D centre = tile.Centre();
    const float height = centre.y() - board.WaterLevel();

    // Inside the quay none of this could be seen. At free edges the kerb reaches 0.1 beyond the
    // hex and the surface 0.02, which leaves a strip of 0.08; the foam reaches 0.24 and so shows
    // 0.14 beyond the wall.
    if (!joins.all()) {
        const Outline edge(-0.1f, joins);
        Fill(Foam, Lifted(centre, -height), Outline(-0.24f, joins, 0.3f), style.foam);
        Walls(QuayWalls, centre, height, edge, Mix(style.quay, Qt::black, 0.12f));
        // The fenders share the layer of the walls and have to be added after them, or the wall
        // would cover them.
        if (!joins[TowardsPlayer])
            DrawFenders(centre, height);
        Fill(Kerbs, centre, edge, Mix(style.sand, Qt::white, 0.55f));
    }
    Fill(Quay, centre, Outline(-0.02f, joins, 0.1f), Mix(style.sand, style.quay, 0.42f));
    if (isPaved) {
        const QColor paving = Mix(style.sand, Qt::white, 0.2f * Grain(tile.coordinates));
        // The inset leaves a groove of the quay's colour between neighbouring slabs.
        Fill(Paving, centre, Outline(0.035f, {}, 0), paving);
    }
}

void Painter::DrawFenders(QVector3D centre, float height)
{
    // Almost flat: the long side faces the player and is the part that shows. It hangs from 15 to
    // 75 percent of the wall's height, 0.03 in front of the wall.
    const Outline fender({{-0.06, 0}, {0.06, 0}, {0, 0.01}});
    for (const float x : {-0.22f, 0.22f}) {
        const QVector3D top = centre + QVector3D(x, -0.15f * height, -HexApothem - 0.13f);
        Walls(QuayWalls, top, 0.6f * height, fender, Mix(style.navy, style.quay, 0.3f));
    }
}

void Painter::DrawPaint(QVector3D centre, const PlanPaint& paint)
{
    const QColor line = ToColor(paint.color);
    // From the sand towards a brighter group colour as the fill fades in, and then towards white
    // for the wash. Both steps mix opaque colours, so nothing below shines through.
    const QColor fill = Mix(Mix(style.sand, ToColor(paint.color, 1.25f), paint.fillAlpha), Qt::white, paint.fill2Alpha);
    Fill(GroundRims, centre, Outline(0.04f), line, paint.scale);
    Fill(Ground, centre, Outline(0.14f), fill, paint.scale);

    constexpr float Shades = 8; // Each is an image of its own.
    // An alpha of 0.3 becomes round(2.4) / 8 = 0.25. A fade thus needs nine images at most for an
    // icon of one size and colour, instead of one for every frame.
    const QColor ink = Faded(Mix(line, style.navy, 0.3f), std::round(paint.iconAlpha * Shades) / Shades);
    Glyph(Ground, centre, 0.95f, paint.icon, ink);
}

void Painter::DrawTint(QVector3D centre, const TileLook::FunctionGroup& group)
{
    const QColor border = ToColor(group.border);
    Fill(GroundRims, centre, Outline(0.04f), Mix(style.sand, border, 0.55f));
    Fill(Ground, centre, Outline(0.11f), TintOf(group));
    Glyph(Ground, centre, 0.75f, group.icon, Faded(border, 0.6f));
}

/// Terrain lies flush with the quay, and in the water it is a low bank.
void Painter::DrawTerrain(const Tile& tile, const TileLook::Function& function)
{
    const QVector3D top = Lifted(tile.Centre(), HeightOf(function, tile));
    const QColor fill = ToColor(function.fill);
    const Joins joins = function.sameFunction;

    // Tiles of the same function run together, and one that is enclosed by them needs neither rim
    // nor bank. On the quay there is no wall either, since the terrain does not stand out from it.
    if (!joins.all()) {
        const Outline edge(0.03f, joins, 0.25f);
        if (!tile.IsQuay()) {
            Fill(Foam, tile.Centre(), Outline(-0.08f, joins, 0.3f), style.foam);
            Walls(BankWalls, top, HeightOf(function, tile), edge, ToColor(function.border));
        }
        Fill(tile.IsQuay() ? GroundRims : BankRims, top, edge,
            tile.IsQuay() ? ToColor(function.border) : Mix(fill, Qt::white, 0.3f));
    }
    Fill(tile.IsQuay() ? Ground : Banks, top, Outline(0.1f, joins, 0.22f), fill);
    Glyph(tile.IsQuay() ? Ground : Banks, top, 0.8f, function.icon, Faded(InkOn(fill), 0.62f));
}

void Painter::DrawBlock(QVector3D centre, const TileLook::Function& function)
{
    constexpr float Inset = 0.1f;
    constexpr QVector3D ShadowOffset(0.13f, 0, -0.1f);
    // Edges set in `functionBorder` are treated as joined, so that the blocks beside each other
    // become one building without inner walls.
    const Joins joins = function.functionBorder;
    const Outline edge(Inset, joins);
    const QVector3D roof = Lifted(centre, BlockHeight);
    const QColor fill = Mix(ToColor(function.fill), style.foam, function.locked ? 0.25f : 0);

    // With an overlap of 0 the shadows of joined hexes just meet. If they overlapped, a
    // translucent shadow would be twice as dark along the seam.
    Fill(Shadows, centre + ShadowOffset, Outline(Inset, joins, 0.16f, 0), style.shadow);
    Walls(BlockWalls, roof, BlockHeight, edge, ToColor(function.border));
    Fill(RoofRims, roof, edge, Mix(fill, Qt::white, function.isBeingPlaced ? 1 : 0.32f));
    Fill(Roofs, roof, Outline(Inset + 0.075f, joins, 0.13f), fill);
    Glyph(Roofs, roof, 1.08f, function.icon, InkOn(fill));
}

/// The plan shows through the mark, for this is the moment at which the player looks for it.
void Painter::DrawAddMark(const Tile& tile, const TileLook& look)
{
    const QVector3D centre = tile.Centre();
    if (!tile.IsQuay()) {
        Fill(Foam, centre, Outline(0.1f, {}, 0), Faded(style.foam, 0.22f));
        Glyph(Foam, centre, 0.62f, style.addGlyph, style.foam);
        return;
    }

    const auto& group = look.functionGroup;
    Fill(GroundRims, centre, Outline(0.035f), Mix(style.sand, style.accent, 0.75f));
    Fill(Ground, centre, Outline(0.09f), group ? TintOf(*group) : Mix(style.accent, Qt::white, 0.86f));
    Glyph(
        Ground, centre, 0.72f, style.addGlyph, group ? ToColor(group->border) : Mix(style.accent, style.danger, 0.35f));
}

void Painter::Fill(Layer layer, QVector3D centre, const Outline& outline, const QColor& color, float scale)
{
    QPolygonF points;
    points.reserve(outline.points.size());
    // The scale works around the centre before projection, so a shrinking shape stays in the
    // middle of its tile.
    for (const Outline::Point& point : outline.points)
        points << projection.ToPicture(centre + point.offset * scale);
    layers[layer].polygons.push_back({std::move(points), color.rgba()});
}

/// The walls that face the camera, lit from the left.
void Painter::Walls(Layer layer, QVector3D top, float height, const Outline& outline, const QColor& color)
{
    for (int i = 0; i < outline.points.size(); ++i) {
        const QVector3D from = top + outline.points[i].offset;
        const QVector3D to = top + outline.points[(i + 1) % outline.points.size()].offset;
        // Outlines run counter-clockwise, so this turn by a quarter points away from the shape.
        // Corners listed the other way round would show the far walls and drop the near ones.
        const QVector3D along = (to - from).normalized();
        const QVector3D outward(along.z(), 0, -along.x());
        // The eye has to be on the outer side of the wall's plane. As the outline is convex, the
        // walls that pass cannot hide one another.
        if (!outline.points[i].startsWall || QVector3D::dotProduct(outward, projection.Eye() - from) <= 0)
            continue;

        // A little too wide and set back, so that no seam shows beside it or under the roof.
        const QVector3D left = from - along * 0.015f - outward * 0.02f;
        const QVector3D right = to + along * 0.015f - outward * 0.02f;
        QPolygonF points;
        for (const QVector3D corner : {left, right, Lifted(right, -height), Lifted(left, -height)})
            points << projection.ToPicture(corner);
        // A wall that faces the player squarely keeps its colour. One whose normal has an x of
        // 0.87 is mixed with 0.14 * 0.87 = 12 percent of black, or of white on the left.
        const QColor shade = Mix(color, outward.x() < 0 ? Qt::white : Qt::black, 0.14f * std::abs(outward.x()));
        layers[layer].polygons.push_back({std::move(points), shade.rgba()});
    }
}

void Painter::Glyph(
    Layer layer, QVector3D centre, float size, const QString& glyph, const QColor& ink, const QColor& disc)
{
    // The glyph faces the screen and is not foreshortened; its centre alone decides on its size.
    // Whole pixels, here and for the position, keep the image sharp and let the cache find it
    // again.
    const int pixels = qRound(size * projection.Magnification(centre));
    if (pixels < 1)
        return;
    const QPointF topLeft = projection.ToPicture(centre) - QPointF(pixels, pixels) / 2;
    layers[layer].stamps.push_back(
        {glyphs.Image({glyph, pixels, ink.rgba(), disc.rgba()}, style.glyphFamily), topLeft.toPoint()});
}

/// Where a boat can lie to the right (1) or the left (-1) of the quay, clear of any terrain.
std::optional<Coordinates> FreeAnchorage(const BoardPicture& picture, int side)
{
    const auto isOpenWater = [&](Coordinates hex) {
        const Tile* tile = picture.board.Find(hex);
        return !tile || picture.overlays.LookOf(*tile).Empty();
    };
    // Two columns beyond the quay's outermost. For a map size of 5 this is column 6, and on the
    // right the rows -4 and -2 are tried; the left side mirrors both through the centre. The hexes
    // around the anchorage have to be open as well, as the boat is longer than one hex.
    const int column = picture.mapSize + 1;
    for (const int rowsUp : {column / 4, -column / 4}) {
        const Coordinates hex(side * column, side * (-(column + 1) / 2 - rowsUp));
        if (std::ranges::all_of(Coordinates::Field(hex, 1), isOpenWater))
            return hex;
    }
    return std::nullopt;
}

} // namespace

Drawing BoardPicture::Draw(QSize size, const BoardStyle& style, GlyphCache& glyphs) const
{
    std::vector<const Tile*> shown;
    for (const auto& [hex, tile] : board.Tiles()) {
        if (projection.Shows(tile.Centre(), TileReach))
            shown.push_back(&tile);
    }
    // Ties are broken, so that the same board always gives the same picture.
    std::ranges::sort(shown, std::greater(), [&](const Tile* tile) {
        const QVector3D away = tile->Centre() - projection.Eye();
        return std::tuple(away.x() * away.x() + away.z() * away.z(), tile->coordinates.Q(), tile->coordinates.R());
    });

    Painter painter(*this, style, glyphs);
    painter.DrawShallows(mapSize);
    for (const int side : {1, -1}) {
        if (const std::optional<Coordinates> anchorage = FreeAnchorage(*this, side))
            painter.DrawBoat(*anchorage);
    }
    for (const Tile* tile : shown)
        painter.DrawTile(*tile, overlays.LookOf(*tile));
    return {size, painter.Finish()};
}

std::optional<Coordinates> BoardPicture::Pick(QPointF pixel) const
{
    const float water = board.WaterLevel();
    // From the highest surface down, as the ray meets them: roofs, the quay, banks and bare water
    // tiles. With the water at -1 these are 0.55, 0, -0.3 and -1. A hex found at one height counts
    // if its top reaches that far; otherwise the ray passes over it to the next. The sum for the
    // banks mirrors `HeightOf`, because the two values are compared without any tolerance.
    for (const float height : {BlockHeight, 0.0f, water - water * BankShare, water}) {
        const Tile* tile = board.Find(HexAt(projection.ToWorld(pixel, height)));
        if (tile && TopOf(*tile) >= height)
            return tile->coordinates;
    }
    return std::nullopt;
}

float BoardPicture::TopOf(const Tile& tile) const
{
    // Uses the resting position and leaves out `body`, so a tile that still moves is picked where
    // it will end up.
    const std::optional<TileLook::Function> function = overlays.LookOf(tile).function;
    return tile.position.y() + (function ? HeightOf(*function, tile) : 0);
}

} // namespace Game
