#include "runtime/ground_skin.hpp"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <tuple>

namespace vusk {
namespace {

constexpr double texture_inset_px = 12;
constexpr double strip_inset_px = 16;

/// A move from a cell to its neighbour.
struct Side {
  int dx = 0;
  int dy = 0;
};

/// The room, cut along every edge of a wall into cells that are wholly solid or wholly free.
class Mass {
 public:
  Mass(std::span<const Box> walls, const Box& room)
      : xs_{room.left, room.right}, ys_{room.top, room.bottom} {
    std::vector<Box> inside;
    for (const Box& wall : walls) {
      if (!wall.overlaps(room)) continue;
      const Box& box = inside.emplace_back(wall.cut_to(room));
      xs_.insert(xs_.end(), {box.left, box.right});
      ys_.insert(ys_.end(), {box.top, box.bottom});
    }
    for (std::vector<double>* cuts : {&xs_, &ys_}) {
      std::ranges::sort(*cuts);
      cuts->erase(std::unique(cuts->begin(), cuts->end()), cuts->end());
    }
    fill(inside);
  }

  /// Calls `visit(box, is_open)` for each solid cell, row by row; `is_open(side)` tells whether
  /// the neighbour there is free. Beyond the room all is solid.
  template <class Visit>
  void for_each_cell(const Visit& visit) const {
    for (int row = 0; row + 1 < std::ssize(ys_); ++row) {
      for (int column = 0; column + 1 < std::ssize(xs_); ++column) {
        if (is_free(column, row)) continue;
        visit(Box{xs_[column], ys_[row], xs_[column + 1], ys_[row + 1]},
              [&](Side side) { return is_free(column + side.dx, row + side.dy); });
      }
    }
  }

 private:
  /// Row by row, each wall marks only where it starts and stops across, so that the cost is that
  /// of the cells and not of every cell of every wall, which grows as the cube of their number.
  void fill(const std::vector<Box>& walls) {
    solid_.resize(xs_.size() * ys_.size());
    std::vector<std::vector<std::size_t>> starting(ys_.size());
    for (std::size_t wall = 0; wall < walls.size(); ++wall) {
      starting[index_of(ys_, walls[wall].top)].push_back(wall);
    }
    std::vector<std::size_t> covering;
    std::vector<int> change(xs_.size());
    for (std::size_t row = 0; row + 1 < ys_.size(); ++row) {
      std::erase_if(covering, [&](std::size_t wall) { return walls[wall].bottom <= ys_[row]; });
      covering.insert(covering.end(), starting[row].begin(), starting[row].end());
      std::ranges::fill(change, 0);
      for (const std::size_t wall : covering) {
        ++change[index_of(xs_, walls[wall].left)];
        --change[index_of(xs_, walls[wall].right)];
      }
      int walls_here = 0;
      for (std::size_t column = 0; column + 1 < xs_.size(); ++column) {
        walls_here += change[column];
        solid_[row * xs_.size() + column] = walls_here > 0;
      }
    }
  }

  static int index_of(const std::vector<double>& cuts, double cut) {
    return static_cast<int>(std::ranges::lower_bound(cuts, cut) - cuts.begin());
  }

  bool is_free(int column, int row) const {
    return column >= 0 && row >= 0 && column + 1 < std::ssize(xs_) && row + 1 < std::ssize(ys_) &&
           !solid_[row * xs_.size() + column];
  }

  std::vector<double> xs_;
  std::vector<double> ys_;
  std::vector<bool> solid_;
};

constexpr Side above{0, -1};
constexpr Side below{0, 1};
constexpr Side to_left{-1, 0};
constexpr Side to_right{1, 0};

/// The cell, drawn back from its open sides by these amounts.
Box inset(const Box& cell, const auto& is_open, Point by) {
  return {cell.left + (is_open(to_left) ? by.x : 0), cell.top + (is_open(above) ? by.y : 0),
          cell.right - (is_open(to_right) ? by.x : 0), cell.bottom - (is_open(below) ? by.y : 0)};
}

/// Where a piece may be continued, to its right or below it: its anchor, the edge that goes on and
/// the two that run beside it. A piece continues another if it starts where that one stops.
using Edge = std::tuple<double, double, double, double, double>;

Edge stop_of(const Tiling& piece, bool sideways) {
  const Box& area = piece.area;
  return sideways ? Edge{piece.anchor.x, piece.anchor.y, area.right, area.top, area.bottom}
                  : Edge{piece.anchor.x, piece.anchor.y, area.bottom, area.left, area.right};
}

Edge start_of(const Tiling& piece, bool sideways) {
  const Box& area = piece.area;
  return sideways ? Edge{piece.anchor.x, piece.anchor.y, area.left, area.top, area.bottom}
                  : Edge{piece.anchor.x, piece.anchor.y, area.top, area.left, area.right};
}

/// Joins pieces that continue each other, first side by side and then one under the other. A
/// piece joins the latest of those that it continues, found by their edges, so that the pieces of
/// many walls take no longer each than those of few.
std::vector<Tiling> joined(std::vector<Tiling> pieces) {
  for (const bool sideways : {true, false}) {
    std::vector<Tiling> result;
    std::map<Edge, std::set<std::size_t>> stopping_at;
    for (const Tiling& piece : pieces) {
      const auto continued = stopping_at.find(start_of(piece, sideways));
      if (continued == stopping_at.end()) {
        stopping_at[stop_of(piece, sideways)].insert(result.size());
        result.push_back(piece);
        continue;
      }
      const std::size_t earlier = *continued->second.rbegin();
      continued->second.erase(earlier);
      if (continued->second.empty()) stopping_at.erase(continued);
      Tiling& other = result[earlier];
      other.area = other.area.joined(piece.area);
      stopping_at[stop_of(other, sideways)].insert(earlier);
    }
    pieces = std::move(result);
  }
  return pieces;
}

class Skinner {
 public:
  Skinner(const Mass& mass, Sprite skin, const SpriteInfo& info)
      : mass_(mass), skin_(skin), info_(info) {}

  void lay_texture() {
    const Box& tile = box_of(SkinPiece::texture);
    lay(SkinPiece::texture, [&](const Box& cell, const auto& is_open) {
      return Tiling{.period = {tile.width(), tile.height()},
                    .area = inset(cell, is_open, {texture_inset_px, texture_inset_px})};
    });
  }

  void lay_strip(SkinPiece piece, Side side) {
    const Box& strip = box_of(piece);
    lay(piece, [&](const Box& cell, const auto& is_open) {
      if (!is_open(side)) return Tiling{};
      const Box run = inset(cell, is_open, {strip_inset_px, strip_inset_px});
      const Point edge = corner_of(cell, side);
      if (side.dx == 0) {
        return Tiling{.anchor = {0, edge.y},
                      .period = {strip.width(), 0},
                      .area = {run.left, edge.y + strip.top, run.right, edge.y + strip.bottom}};
      }
      return Tiling{.anchor = {edge.x, 0},
                    .period = {0, strip.height()},
                    .area = {edge.x + strip.left, run.top, edge.x + strip.right, run.bottom}};
    });
  }

  void lay_corner(SkinPiece piece, Side corner) {
    lay(piece, [&](const Box& cell, const auto& is_open) {
      if (!is_open(Side{corner.dx, 0}) || !is_open(Side{0, corner.dy})) return Tiling{};
      const Point point = corner_of(cell, corner);
      return Tiling{.anchor = point, .area = box_of(piece).moved(point)};
    });
  }

  std::vector<Tiling> pieces;

 private:
  static Point corner_of(const Box& cell, Side side) {
    return {side.dx < 0 ? cell.left : cell.right, side.dy < 0 ? cell.top : cell.bottom};
  }

  const Box& box_of(SkinPiece piece) const { return info_.frames[static_cast<int>(piece)].box; }

  /// `tiling_for` gives a cell's share of the piece, or one with no area.
  template <class TilingFor>
  void lay(SkinPiece piece, const TilingFor& tiling_for) {
    std::vector<Tiling> laid;
    mass_.for_each_cell([&](const Box& cell, const auto& is_open) {
      Tiling tiling = tiling_for(cell, is_open);
      tiling.sprite = skin_;
      tiling.frame = static_cast<int>(piece);
      if (tiling.area.width() <= 0 || tiling.area.height() <= 0) return;
      // Joined at once with the cell before it, a row of cells costs one piece.
      if (!laid.empty() && stop_of(laid.back(), true) == start_of(tiling, true)) {
        laid.back().area = laid.back().area.joined(tiling.area);
      } else {
        laid.push_back(tiling);
      }
    });
    std::ranges::copy(joined(std::move(laid)), std::back_inserter(pieces));
  }

  const Mass& mass_;
  Sprite skin_;
  const SpriteInfo& info_;
};

}  // namespace

std::vector<Tiling> skin_walls(std::span<const Box> walls, Sprite skin, const Box& room,
                               const Catalog& catalog) {
  const Mass mass(walls, room);
  Skinner skinner(mass, skin, catalog[skin]);
  skinner.lay_texture();
  skinner.lay_strip(SkinPiece::left_side, to_left);
  skinner.lay_strip(SkinPiece::right_side, to_right);
  skinner.lay_strip(SkinPiece::underside, below);
  skinner.lay_strip(SkinPiece::cap, above);
  skinner.lay_corner(SkinPiece::bottom_left, {-1, 1});
  skinner.lay_corner(SkinPiece::bottom_right, {1, 1});
  skinner.lay_corner(SkinPiece::top_left, {-1, -1});
  skinner.lay_corner(SkinPiece::top_right, {1, -1});
  return std::move(skinner.pieces);
}

}  // namespace vusk
