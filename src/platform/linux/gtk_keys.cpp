// Ties the keyboard table to GDK: the numbers in keys.h must be GDK's, and
// the live modifier state comes from the keymap.
#include <gdk/gdk.h>
#include <gdk/gdkkeysyms.h>

#include "platform/keys.h"
#include "platform/linux/gtk_state.h"
#include "platform/shell.h"

namespace velton::platform {

namespace {

namespace k = keysym;
// These checks cost nothing at run time: a number in keys.h that differs from GDK's stops the
// build here, instead of leaving a key that silently never matches.
static_assert(k::Space == GDK_KEY_space && k::Plus == GDK_KEY_plus && k::Comma == GDK_KEY_comma);
static_assert(k::Minus == GDK_KEY_minus && k::Period == GDK_KEY_period &&
              k::Equal == GDK_KEY_equal);
// Only the two ends of a run are compared. The digits between them are consecutive in GDK, from
// 0x30 to 0x39, so Digit0 + 5 is GDK_KEY_5.
static_assert(k::Digit0 == GDK_KEY_0 && k::Digit9 == GDK_KEY_9);
static_assert(k::UpperA == GDK_KEY_A && k::UpperZ == GDK_KEY_Z);
// Letters have separate keysyms for each case, 0x41 for A and 0x61 for a, so both runs are
// checked.
static_assert(k::LowerA == GDK_KEY_a && k::LowerZ == GDK_KEY_z);
static_assert(k::BackSpace == GDK_KEY_BackSpace && k::Tab == GDK_KEY_Tab);
// Under X11, Shift+Tab usually arrives as ISO_Left_Tab and not as Tab with Shift, hence a number
// of its own.
static_assert(k::ISOLeftTab == GDK_KEY_ISO_Left_Tab && k::Return == GDK_KEY_Return);
static_assert(k::Escape == GDK_KEY_Escape && k::Delete == GDK_KEY_Delete);
static_assert(k::Home == GDK_KEY_Home && k::End == GDK_KEY_End);
static_assert(k::Left == GDK_KEY_Left && k::Up == GDK_KEY_Up && k::Right == GDK_KEY_Right);
static_assert(k::Down == GDK_KEY_Down && k::PageUp == GDK_KEY_Page_Up);
static_assert(k::PageDown == GDK_KEY_Page_Down && k::KPEnter == GDK_KEY_KP_Enter);
static_assert(k::KP0 == GDK_KEY_KP_0 && k::KP9 == GDK_KEY_KP_9);
// Again the ends of a consecutive run: F1 is 0xFFBE, and 23 further on is F24 at 0xFFD5.
static_assert(k::F1 == GDK_KEY_F1 && k::F24 == GDK_KEY_F24);
static_assert(k::SuperL == GDK_KEY_Super_L && k::SuperR == GDK_KEY_Super_R);
static_assert(k::Semicolon == GDK_KEY_semicolon && k::Colon == GDK_KEY_colon);
static_assert(k::Slash == GDK_KEY_slash && k::Grave == GDK_KEY_grave && k::At == GDK_KEY_at);
static_assert(k::BracketLeft == GDK_KEY_bracketleft && k::Backslash == GDK_KEY_backslash);
static_assert(k::BracketRight == GDK_KEY_bracketright && k::Apostrophe == GDK_KEY_apostrophe);
static_assert(k::Circum == GDK_KEY_asciicircum && k::Underscore == GDK_KEY_underscore);
static_assert(k::Yen == GDK_KEY_yen && k::KPMultiply == GDK_KEY_KP_Multiply);
// With Num Lock off the keypad sends keysyms of its own, such as KP_Home, distinct from Home.
static_assert(k::KPDivide == GDK_KEY_KP_Divide && k::KPHome == GDK_KEY_KP_Home);
static_assert(k::KPDelete == GDK_KEY_KP_Delete && k::Insert == GDK_KEY_Insert);
static_assert(k::Pause == GDK_KEY_Pause && k::Print == GDK_KEY_Print);
static_assert(k::ScrollLock == GDK_KEY_Scroll_Lock && k::Menu == GDK_KEY_Menu);
static_assert(k::Muhenkan == GDK_KEY_Muhenkan && k::Henkan == GDK_KEY_Henkan);
static_assert(k::HiraganaKatakana == GDK_KEY_Hiragana_Katakana);
static_assert(k::ZenkakuHankaku == GDK_KEY_Zenkaku_Hankaku && k::EisuToggle == GDK_KEY_Eisu_toggle);
static_assert(k::AudioPlay == GDK_KEY_AudioPlay && k::AudioStop == GDK_KEY_AudioStop);
static_assert(k::AudioPrev == GDK_KEY_AudioPrev && k::AudioNext == GDK_KEY_AudioNext);
static_assert(k::AudioPause == GDK_KEY_AudioPause);
static_assert(modmask::Shift == GDK_SHIFT_MASK && modmask::Control == GDK_CONTROL_MASK);
static_assert(modmask::Alt == GDK_MOD1_MASK);

}  // namespace

// Reads the state at the time of the call, not that of an event being handled. A result of 0 can
// mean no modifier, no display or no keymap; the caller cannot tell which.
uint32_t Modifiers() {
  // This comes first because GDK has no default display to ask for a keymap until a connection is
  // made.
  if (!gtk::ensureInit()) return 0;
  GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_display_get_default());
  if (keymap == nullptr) return 0;
  return ModifiersFromState(gdk_keymap_get_modifier_state(keymap));
}

}  // namespace velton::platform
