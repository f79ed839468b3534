// stocktake-host: a plain host program (no Qt) that does what the business
// application does: opens a MySQL connection, registers it in the
// connection table, loads the module from its own directory and calls the
// entry routine with the four table names, the employee number and the
// category item.
//
// The password comes from the [client] group of the usual option files or
// from STOCKTAKE_PASSWORD; never from the command line.
#include <mysql.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "tools/connection/connection_options.h"
#include "tools/connection/standard_descriptors.h"
#include "module/export_names.h"
#include "platform/library_loader.h"
#include "platform/sqlaccess/sqlaccess.h"
#include "platform/status.h"
#include "platform/text_encoding.h"

namespace {

struct Options {
  tools::ConnectionOptions connection;
  bool info = false;
};

void Usage(FILE* to) {
  std::fputs(
      "usage: stocktake-host [options]\n"
      "Opens the stocktaking window on your database, as the host application does.\n"
      "  --info                        print the module's information texts and exit\n"
      "  --help                        this text\n",
      to);
  for (const char* line : tools::kConnectionOptionsUsage) std::fprintf(to, "%s\n", line);
}

struct Parsed {
  Options options;
  bool help = false;
};

// The command line's options, or why they cannot be taken.
platform::Result<Parsed> Parse(int argc, char** argv) {
  if (const int bad = tools::FirstInvalidUtf8Argument(argc, argv); bad > 0)
    return platform::Error::InvalidInput("argument " + std::to_string(bad) + " is not valid UTF-8");
  Parsed parsed;
  Options& o = parsed.options;
  const tools::OptionSet connection = tools::ConnectionOptionSet(o.connection);
  const tools::OptionSet own = {{"--info", 0, {}, [&o](const std::vector<std::string>&) {
                                   o.info = true;
                                   return platform::Status();
                                 }}};
  const auto read = tools::ReadOptions(argc, argv, 1, {&connection, &own});
  if (!read) return read.error();
  parsed.help = read->help;
  return parsed;
}

}  // namespace

int main(int argc, char** argv) {
  tools::HoldStandardDescriptors();
  const platform::Result<Parsed> parsed = Parse(argc, argv);
  if (!parsed) {
    std::fprintf(stderr, "stocktake-host: %s\n", parsed.error().message.c_str());
    Usage(stderr);
    return 2;
  }
  if (parsed->help) {
    Usage(stdout);
    return 0;
  }
  const Options& o = parsed->options;

  // The module sits beside this program, as the host's own modules do.
  const platform::Result<platform::LibraryHandle> loaded = platform::LoadSiblingLibrary("stocktake");
  if (!loaded) {
    std::fprintf(stderr, "stocktake-host: cannot load the module: %s\n", loaded.error().message.c_str());
    return 1;
  }
  const platform::LibraryHandle module = *loaded;
  auto entry =
      reinterpret_cast<ModuleEntryRoutine>(platform::FindRoutine(module, MODULE_ROUTINE_ENTRY));
  auto versionInfo = reinterpret_cast<ModuleInfoRoutine>(
      platform::FindRoutine(module, MODULE_ROUTINE_VERSION_INFO));
  auto interfaceInfo = reinterpret_cast<ModuleInfoRoutine>(
      platform::FindRoutine(module, MODULE_ROUTINE_INTERFACE_INFO));
  if (!entry || !versionInfo || !interfaceInfo) {
    std::fprintf(stderr, "stocktake-host: the module lacks one of its three routines\n");
    return 1;
  }
  if (o.info) {
    std::fputs(platform::GbkToUtf8(versionInfo()).c_str(), stdout);
    std::fputs(platform::GbkToUtf8(interfaceInfo()).c_str(), stdout);
    return 0;
  }

  const auto connection = tools::OpenedConnection::Open(o.connection);
  if (!connection) {
    std::fprintf(stderr, "stocktake-host: %s\n", connection.error().message.c_str());
    return 1;
  }
  const int32_t handle = connection->handle();

  const auto& c = o.connection;
  auto gbk = [](const std::string& s) { return platform::Utf8ToGbk(s); };
  const std::string employee = gbk(c.employee), t0 = gbk(c.tables[0]), t1 = gbk(c.tables[1]),
                    t2 = gbk(c.tables[2]), t3 = gbk(c.tables[3]), item = gbk(c.categoryItem);
  const int32_t result = entry(handle, employee.c_str(), t0.c_str(), t1.c_str(), t2.c_str(),
                               t3.c_str(), item.c_str());
  return result == 1 ? 0 : 1;
}
