/*
 * Keeps one set of slot colours for the whole process and looks up accent colours from constant
 * tables. Choosing a theme copies its row into the shared set, which painters then read slot by
 * slot. Accent lookups ignore that set: the caller passes the theme itself, so both must be given
 * the same one to match.
 */
#include "render/palette.h"

namespace velton {

namespace {

using Colours = std::array<uint32_t, palette::kSlots>;

// Each row follows the order of palette::Slot. A slot added there needs a value in each theme,
// because a row left short compiles and ends in 0, which is fully transparent.
constexpr std::array<Colours, 3> kThemes = {{
    // dark
    {0xFF111820, 0xFF171F28, 0xFF10171E, 0xFF303943, 0xFFF1EFEA, 0xFFA0A8B1, 0xFF697583,
     0xFF242D38, 0xFF141C25, 0xFF2A323C, 0xFF25282B, 0xFF49443D, 0xFF242D36, 0xFF202831,
     0xFF161F28, 0xFF222C36, 0xFF394149, 0xFF17232C, 0xFF647078, 0xFF677380},
    // mist blue
    {0xFFF4FAFC, 0xFFFFFFFF, 0xFFEAF4F7, 0xFFC8DCE2, 0xFF263B44, 0xFF617780, 0xFF8CA2AA,
     0xFFFFFFFF, 0xFFEAF6F9, 0xFFDCEEF3, 0xFFF8FCFD, 0xFFB9D5DD, 0xFFE1F0F4, 0xFFEDF7F9,
     0xFFF5FAFC, 0xFFF1F8FA, 0xFFDDEEF3, 0xFFF6FBFC, 0xFF8FB8C4, 0xFF8FA6B0},
    // casual colourful
    {0xFFF7FBFF, 0xFFFFFFFF, 0xFFF1F7FF, 0xFFC9DDF2, 0xFF23354D, 0xFF667C96, 0xFF91A6BC,
     0xFFFFFFFF, 0xFFEAF5FF, 0xFFE5F1FF, 0xFFF4FBFF, 0xFFAECFE7, 0xFFDDEBFF, 0xFFF0F6FF,
     0xFFF8FBFF, 0xFFF1F7FF, 0xFFE8F4FF, 0xFFFFF3FA, 0xFF78B5D8, 0xFFF08AB6},
}};

// Rows: accent choice 0, 1, 2; columns: theme.
constexpr uint32_t kAccent[3][3] = {{0xFFE0C398, 0xFF69AFC3, 0xFF3B8EF4},
                                    {0xFFC8D0D8, 0xFF7AA9B8, 0xFF5A9FE8},
                                    {0xFFACC5B7, 0xFF7FAF9A, 0xFF64B7A4}};
constexpr uint32_t kAccentDim[3][3] = {{0xFF40392F, 0xFFD9EEF4, 0xFFFFE5F2},
                                       {0xFF303C48, 0xFFDCE9ED, 0xFFE5EEFF},
                                       {0xFF293E38, 0xFFDDEEE5, 0xFFE3F5EF}};

constexpr uint32_t kAccentBorder[3] = {0xFF74634C, 0xFF9BC4CF, 0xFF8BB9E8};

// Holds the dark theme until setPalette is first called.
Colours current = kThemes[0];

int themeIndex(int theme) {
  return theme == 1 || theme == 2 ? theme : 0;
}
int accentIndex(int choice) {
  return choice == 1 || choice == 2 ? choice : 0;
}

}  // namespace

// The reference stays valid across a theme change and then shows the new colours.
const Colours& Palette() {
  return current;
}

void setPalette(int theme) {
  current = kThemes[themeIndex(theme)];
}

// Theme 2 with accent 1 reads row 1, column 2: 0xFF5A9FE8.
uint32_t accentColour(int theme, int accentChoice) {
  return kAccent[accentIndex(accentChoice)][themeIndex(theme)];
}

uint32_t accentDimColour(int theme, int accentChoice) {
  return kAccentDim[accentIndex(accentChoice)][themeIndex(theme)];
}

uint32_t accentBorderColour(int theme) {
  return kAccentBorder[themeIndex(theme)];
}

}  // namespace velton
