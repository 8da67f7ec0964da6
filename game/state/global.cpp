/*
 * Lists the members of `Global` as pairs of a name and a member pointer, so that code can walk the
 * shared state or find a field by name. The table holds no values: a caller applies an entry's
 * pointer to the `Global` it has in hand. A check at compile time ties the table's length to the
 * struct.
 */
#include "game/state/global.hpp"

#include <array>

namespace vusk {
namespace {

// One token gives both the string and the pointer, so the two cannot differ. Renaming a member
// therefore also renames the key of a saved field.
#define FIELD(name) (GlobalField{#name, &Global::name})
constexpr std::array fields{FIELD(pause),
                            FIELD(ava),
                            FIELD(health_left),
                            FIELD(lives_left),
                            FIELD(flesh),
                            FIELD(fire),
                            FIELD(tscore),
                            FIELD(timecount),
                            FIELD(checkpoint),
                            FIELD(curlevel),
                            FIELD(level),
                            FIELD(selectlevel),
                            FIELD(character),
                            FIELD(chapter),
                            FIELD(language),
                            FIELD(idioma),
                            FIELD(music),
                            FIELD(sound),
                            FIELD(ww),
                            FIELD(hh),
                            FIELD(wx),
                            FIELD(hy),
                            FIELD(isAndroid),
                            FIELD(button_left),
                            FIELD(button_right),
                            FIELD(button_up),
                            FIELD(button_space),
                            FIELD(button_enter),
                            FIELD(story),
                            FIELD(selecttutorial),
                            FIELD(tutorial),
                            FIELD(tutorial2),
                            FIELD(tutorial3),
                            FIELD(tutorial4),
                            FIELD(tutorial5),
                            FIELD(tutorial6),
                            FIELD(player1_sound),
                            FIELD(player2_sound),
                            FIELD(player3_sound),
                            FIELD(player4_sound),
                            FIELD(player5_sound),
                            FIELD(player6_sound),
                            FIELD(player1_home_sound),
                            FIELD(player2_home_sound),
                            FIELD(player3_home_sound),
                            FIELD(player4_home_sound),
                            FIELD(player5_home_sound),
                            FIELD(player6_home_sound),
                            FIELD(exit_button),
                            FIELD(ava_exit),
                            FIELD(ulkacheck)};
#undef FIELD

// Works because `Global` holds nothing but doubles: 51 entries match 51 members, and a member
// added without its line here stops the build. Only the number is compared, so list each member
// once.
static_assert(fields.size() * sizeof(double) == sizeof(Global), "A field is not listed.");

}  // namespace

// The table has static storage, so the span stays valid throughout the program.
std::span<const GlobalField> global_fields() { return fields; }

}  // namespace vusk
