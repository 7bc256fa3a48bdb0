// The theme colours: twenty named slots shared by every painter, and the
// accent colours computed from the theme and accent settings.
#pragma once

#include <array>
#include <cstdint>

namespace velton {

// Slot names stand in their own namespace: they are short words ("text",
// "hover") that would otherwise collide with ordinary names.
namespace palette {
enum Slot {
  bg,
  panel,
  well,
  stroke,
  text,
  muted,
  faint,
  titleTop,
  titleBottom,
  hover,
  transportFill,
  transportRing,
  rowSelected,
  rowHover,
  dropFill,
  setupFill,
  artTop,
  artBottom,
  artRing,
  waveIdle,
  kSlots
};
}  // namespace palette

// The colours of the current theme, 0xAARRGGBB by slot.
const std::array<uint32_t, palette::kSlots>& Palette();
inline uint32_t PaletteColour(palette::Slot slot) {
  return Palette()[slot];
}

// Selects the theme's colours; a theme outside 0..2 selects the dark theme.
void setPalette(int theme);

uint32_t accentColour(int theme, int accentChoice);
uint32_t accentDimColour(int theme, int accentChoice);
// The border of pills; by theme only.
uint32_t accentBorderColour(int theme);

}  // namespace velton
