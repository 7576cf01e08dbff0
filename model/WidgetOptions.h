/*
 * Ties each option enumeration to two compile-time tables. RawEnumTraits pairs an enumerator with
 * the raw value that identifies it, and AppEnumTraits pairs it with an English title and, for a
 * few, a subtitle. The tables are independent: rewording a title leaves stored raw values alone,
 * while changing a raw value cuts the tie to configurations already stored. A new enumerator needs
 * a row in both tables and a larger array size in each.
 */
#pragma once

// The fixed choices the widget editor offers besides pages, checklists and records. Each is an
// enumeration with a raw value (its identity in stored configurations), listed in the order the
// editor offers them, with English display texts that are looked up in the localizations.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/appintents/AppEnum.h"
#include "platform/foundation/RawEnum.h"

namespace orvel {

enum class WidgetBackgroundStyle { standard, transparent };
// The underlying numbers are positions, not percentages: `fifty` is 5 as an enumerator and 50 as a
// raw value. Convert through the raw value table, not with a cast.
enum class WidgetBackgroundTransparency {
  zero,
  ten,
  twenty,
  thirty,
  forty,
  fifty,
  sixty,
  seventy,
  eighty,
  ninety,
  full
};
enum class WidgetTextColor { white, dark };
enum class WidgetHeatCellShape { plus, circle, roundedSquare };
// Here too position and meaning differ: `eight` is the third enumerator, so a cast gives 2, while
// its raw value is 8.
enum class WidgetTimelineSpan { four, six, eight, twelve };
enum class WidgetTimelineLargeContent { calendar, list };
enum class WidgetChecklistTimeRange { all, today, planned };

}  // namespace orvel

namespace platform::foundation {

// The texts in the tables are string literals, which live as long as the program, so holding them
// as views is enough.
template <class E>
using TextCase = RawEnumCase<E, std::string_view>;
template <class E>
using IntegerCase = RawEnumCase<E, std::int64_t>;

// A specialization has to be declared in the namespace of its template and before anything uses it
// for that type, which is why these tables sit in this header beside the enumerations.
template <>
struct RawEnumTraits<orvel::WidgetBackgroundStyle> {
  using E = orvel::WidgetBackgroundStyle;
  // The array size is written by hand. Too many rows fail to compile, but too few can leave
  // default-made entries at the end, so change the size together with the rows.
  static constexpr std::array<TextCase<E>, 2> cases{
      {{E::standard, "standard"}, {E::transparent, "transparent"}}};
};

template <>
struct RawEnumTraits<orvel::WidgetBackgroundTransparency> {
  using E = orvel::WidgetBackgroundTransparency;
  // Raw values are whole percentages in steps of ten, from 0 to 100, which makes eleven rows and
  // not ten.
  static constexpr std::array<IntegerCase<E>, 11> cases{{{E::zero, 0},
                                                         {E::ten, 10},
                                                         {E::twenty, 20},
                                                         {E::thirty, 30},
                                                         {E::forty, 40},
                                                         {E::fifty, 50},
                                                         {E::sixty, 60},
                                                         {E::seventy, 70},
                                                         {E::eighty, 80},
                                                         {E::ninety, 90},
                                                         {E::full, 100}}};
};

template <>
struct RawEnumTraits<orvel::WidgetTextColor> {
  using E = orvel::WidgetTextColor;
  static constexpr std::array<TextCase<E>, 2> cases{{{E::white, "white"}, {E::dark, "dark"}}};
};

template <>
struct RawEnumTraits<orvel::WidgetHeatCellShape> {
  using E = orvel::WidgetHeatCellShape;
  // Text raw values repeat the enumerator's spelling exactly, capitals included: "roundedSquare"
  // is the stored identity, while "Rounded square" further down is only its title.
  static constexpr std::array<TextCase<E>, 3> cases{
      {{E::plus, "plus"}, {E::circle, "circle"}, {E::roundedSquare, "roundedSquare"}}};
};

template <>
struct RawEnumTraits<orvel::WidgetTimelineSpan> {
  using E = orvel::WidgetTimelineSpan;
  // The raw value is the number of hours, and the steps are uneven: 4, 6, 8, then 12. The next
  // span cannot be had by adding a constant.
  static constexpr std::array<IntegerCase<E>, 4> cases{
      {{E::four, 4}, {E::six, 6}, {E::eight, 8}, {E::twelve, 12}}};
};

template <>
struct RawEnumTraits<orvel::WidgetTimelineLargeContent> {
  using E = orvel::WidgetTimelineLargeContent;
  static constexpr std::array<TextCase<E>, 2> cases{{{E::calendar, "calendar"}, {E::list, "list"}}};
};

template <>
struct RawEnumTraits<orvel::WidgetChecklistTimeRange> {
  using E = orvel::WidgetChecklistTimeRange;
  // `all` is the first enumerator, so it is also what a value-initialised range holds.
  static constexpr std::array<TextCase<E>, 3> cases{
      {{E::all, "all"}, {E::today, "today"}, {E::planned, "planned"}}};
};

}  // namespace platform::foundation

namespace platform::appintents {

// Display side of the enumeration. The typeTitle names the choice as a whole, and the rows name
// its options; std::nullopt marks an option shown without a second line.
template <>
struct AppEnumTraits<orvel::WidgetBackgroundStyle> {
  using E = orvel::WidgetBackgroundStyle;
  static constexpr std::string_view typeTitle = "Widget appearance";
  // These English texts double as the lookup keys for the localizations, so rewording one here
  // without changing its localized entries loses the match.
  static constexpr std::array<AppEnumCase<E>, 2> cases{
      {{E::standard, "Standard", std::nullopt},
       {E::transparent, "Transparent", "Transparent style requires iOS 26 or later."}}};
};

template <>
struct AppEnumTraits<orvel::WidgetBackgroundTransparency> {
  using E = orvel::WidgetBackgroundTransparency;
  static constexpr std::string_view typeTitle = "Background transparency";
  // The percent texts are written out, not built from the raw values, so a changed step has to be
  // edited in both tables: raw value 70 goes with "70%".
  static constexpr std::array<AppEnumCase<E>, 11> cases{{{E::zero, "0%", std::nullopt},
                                                         {E::ten, "10%", std::nullopt},
                                                         {E::twenty, "20%", std::nullopt},
                                                         {E::thirty, "30%", std::nullopt},
                                                         {E::forty, "40%", std::nullopt},
                                                         {E::fifty, "50%", std::nullopt},
                                                         {E::sixty, "60%", std::nullopt},
                                                         {E::seventy, "70%", std::nullopt},
                                                         {E::eighty, "80%", std::nullopt},
                                                         {E::ninety, "90%", std::nullopt},
                                                         {E::full, "100%", std::nullopt}}};
};

template <>
struct AppEnumTraits<orvel::WidgetTextColor> {
  using E = orvel::WidgetTextColor;
  static constexpr std::string_view typeTitle = "Text color";
  // The titles say "White text" and "Dark text" where the raw values are just "white" and "dark";
  // the two need not agree.
  static constexpr std::array<AppEnumCase<E>, 2> cases{
      {{E::white, "White text", std::nullopt}, {E::dark, "Dark text", std::nullopt}}};
};

template <>
struct AppEnumTraits<orvel::WidgetHeatCellShape> {
  using E = orvel::WidgetHeatCellShape;
  static constexpr std::string_view typeTitle = "Cell shape";
  static constexpr std::array<AppEnumCase<E>, 3> cases{
      {{E::plus, "Plus", std::nullopt},
       {E::circle, "Circle", std::nullopt},
       {E::roundedSquare, "Rounded square", std::nullopt}}};
};

template <>
struct AppEnumTraits<orvel::WidgetTimelineSpan> {
  using E = orvel::WidgetTimelineSpan;
  static constexpr std::string_view typeTitle = "Time span";
  // Each title repeats its raw value in words, so 12 reads "12 hours"; keep the pairs in step.
  static constexpr std::array<AppEnumCase<E>, 4> cases{{{E::four, "4 hours", std::nullopt},
                                                        {E::six, "6 hours", std::nullopt},
                                                        {E::eight, "8 hours", std::nullopt},
                                                        {E::twelve, "12 hours", std::nullopt}}};
};

template <>
struct AppEnumTraits<orvel::WidgetTimelineLargeContent> {
  using E = orvel::WidgetTimelineLargeContent;
  static constexpr std::string_view typeTitle = "Large widget shows";
  static constexpr std::array<AppEnumCase<E>, 2> cases{
      {{E::calendar, "Calendar", std::nullopt}, {E::list, "List", std::nullopt}}};
};

template <>
struct AppEnumTraits<orvel::WidgetChecklistTimeRange> {
  using E = orvel::WidgetChecklistTimeRange;
  static constexpr std::string_view typeTitle = "Time range";
  // Only `planned` carries a subtitle, as its title alone does not say that a set date is what
  // counts.
  static constexpr std::array<AppEnumCase<E>, 3> cases{
      {{E::all, "All", std::nullopt},
       {E::today, "Today", std::nullopt},
       {E::planned, "Planned", "To-dos with a date set"}}};
};

}  // namespace platform::appintents
