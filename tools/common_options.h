// Options and checks that several subcommands of `stocktake` share.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/status.h"
#include "tools/connection/connection_options.h"
#include "tools/connection/option_table.h"

namespace tools {

// A bad argument: exit status 2 and the usage.
platform::Status BadArgument(platform::Message why);

// An option without a value that sets `flag`.
Option FlagOption(std::string name, bool& flag);

// --output FILE into `output`.
Option OutputOption(std::string& output);

// --format NAME into `format`: the value `formats` gives NAME; a NAME it
// does not hold is refused by `refusal`, with NAME for its %1.
template <typename Format>
Option FormatOption(Format& format, std::vector<std::pair<std::string, Format>> formats,
                    platform::Message refusal) {
  return {"--format", 1, {},
          [&format, formats = std::move(formats),
           refusal = std::move(refusal)](const std::vector<std::string>& v) -> platform::Status {
            for (const auto& [name, value] : formats) {
              if (name != v[0]) continue;
              format = value;
              return {};
            }
            return BadArgument(refusal.With(v[0]));
          }};
}

// --on-question ok|cancel: `decline` set for cancel.
Option OnQuestionOption(bool& decline);

// The values of `option` (separated by commas, none empty); with
// `locationIds`, ids of decimal digits.
platform::Result<std::vector<std::string>> ReadItemList(const std::string& option,
                                                        const std::string& text, bool locationIds);

// kg_hpzl or kg_hpgl, the goods tables a by-goods list may name.
platform::Status GoodsTableNamed(const std::string& table);

// --as-of with a value that is no day.
platform::Status AsOfRefused(const std::string& value);

// Storage locations exist only with the master table cl_rk.
platform::Status LocationsNeedClRk(const ConnectionOptions& connection);

// Decimal digits only, at least one: an id the server cannot read otherwise.
bool AllDigits(const std::string& text);

}  // namespace tools
