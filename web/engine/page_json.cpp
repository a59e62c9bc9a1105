/*
 * Turns the form, shell and view structs into compact JSON text through nlohmann::json. The macros
 * generate the per-struct conversions, the optional adapter supplies the one the library is given
 * for absent values, and each JsonOf builds a JSON tree and dumps it.
 */
#include "page_json.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace nlohmann {

// An absent value is null.
template <typename T>
struct adl_serializer<std::optional<T>> {
  static void to_json(json& j, const std::optional<T>& value) { j = value ? json(*value) : json(nullptr); }
  static void from_json(const json& j, std::optional<T>& value) {
    // Spelling out optional<T> gives both branches of the conditional one type; null resets the
    // value.
    value = j.is_null() ? std::nullopt : std::optional<T>(j.get<T>());
  }
};

}  // namespace nlohmann

namespace curvata {

// Each struct must follow the structs it holds, since its generated functions look up theirs:
// FormFont before FormControl, FormControl before FormDescription. The member names listed become
// the JSON keys, so renaming a member renames its key.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(FormFont, family, px, bold, italic, underline)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(FormControl, name, index, kind, caption, left, top, width, height, font, color,
                                   transparent, align, wordWrap, autoSize, press, placeholder, readingRank,
                                   description, announced)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(FormDescription, name, caption, clientWidth, clientHeight, controls)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MenuItem, name, caption, accessKey, separator, command, program)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Menu, name, caption, accessKey, items)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ShellDescription, productName, menus, welcome, about)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CaptionLine, x, y, text)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ControlSnapshot, text, visible, enabled, border, left, top)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ViewSnapshot, caption, defaultButton, graphName, captionLines, verticalWord,
                                   controls)

std::string JsonOf(const FormDescription& form) { return nlohmann::json(form).dump(); }
std::string JsonOf(const ShellDescription& shell) { return nlohmann::json(shell).dump(); }
std::string JsonOf(const ViewSnapshot& view) { return nlohmann::json(view).dump(); }

}  // namespace curvata
