// stocktake-host: a plain host program (no Qt) that does what the business
// application does: opens a MySQL connection, registers it in the
// connection table, loads the module from its own directory and calls the
// entry routine with the four table names.
//
// The password comes from the [client] group of the usual option files or
// from STOCKTAKE_PASSWORD; never from the command line.
#include <dlfcn.h>
#include <mysql.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "module/export_names.h"
#include "platform/library_loader.h"
#include "platform/sqlaccess/sqlaccess.h"
#include "platform/text_encoding.h"

namespace {

struct Options {
  std::string socket, host, user, database;
  unsigned port = 0;
  std::string charset = "gbk";
  std::string tables[4] = {"cl_rk", "cl_rkmx", "kqgl_lygl", "kqgl_lyglmx"};
  std::string categoryItem = "货位";
  std::string employee = "0001";
  bool info = false;
};

void Usage(FILE* to) {
  std::fputs(
      "usage: stocktake-host [options]\n"
      "  --socket PATH | --host NAME [--port N]   server to connect to\n"
      "  --user NAME --database NAME               login (password: [client] option file\n"
      "                                            or STOCKTAKE_PASSWORD)\n"
      "  --charset gbk|utf8mb4                     connection character set (gbk)\n"
      "  --tables MASTER,DETAIL,EXTRA_MASTER,EXTRA_DETAIL\n"
      "  --category-item TEXT  --employee NO\n"
      "  --info                                    print the module's information texts\n",
      to);
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--socket") { if (!value(o.socket)) return false; }
    else if (a == "--host") { if (!value(o.host)) return false; }
    else if (a == "--port") { if (!value(v)) return false; o.port = std::strtoul(v.c_str(), nullptr, 10); }
    else if (a == "--user") { if (!value(o.user)) return false; }
    else if (a == "--database") { if (!value(o.database)) return false; }
    else if (a == "--charset") { if (!value(o.charset)) return false; }
    else if (a == "--category-item") { if (!value(o.categoryItem)) return false; }
    else if (a == "--employee") { if (!value(o.employee)) return false; }
    else if (a == "--info") { o.info = true; }
    else if (a == "--tables") {
      if (!value(v)) return false;
      std::vector<std::string> parts;
      size_t start = 0;
      for (size_t pos; (pos = v.find(',', start)) != std::string::npos; start = pos + 1)
        parts.push_back(v.substr(start, pos - start));
      parts.push_back(v.substr(start));
      if (parts.size() != 4) return false;
      for (int k = 0; k < 4; ++k) o.tables[k] = parts[k];
    } else if (a == "--help" || a == "-h") { Usage(stdout); std::exit(0); }
    else return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, o)) {
    Usage(stderr);
    return 2;
  }

  const std::string modulePath = platform::OwnDirectory() + "libstocktake.so";
  void* module = dlopen(modulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    std::fprintf(stderr, "stocktake-host: cannot load the module: %s\n", dlerror());
    return 1;
  }
  using Entry = int32_t (*)(int32_t, const char*, const char*, const char*, const char*,
                            const char*, const char*);
  using Info = const char* (*)();
  auto entry = reinterpret_cast<Entry>(dlsym(module, MODULE_ROUTINE_ENTRY));
  auto versionInfo = reinterpret_cast<Info>(dlsym(module, MODULE_ROUTINE_VERSION_INFO));
  auto interfaceInfo = reinterpret_cast<Info>(dlsym(module, MODULE_ROUTINE_INTERFACE_INFO));
  if (!entry || !versionInfo || !interfaceInfo) {
    std::fprintf(stderr, "stocktake-host: the module lacks one of its three routines\n");
    return 1;
  }
  if (o.info) {
    std::fputs(platform::GbkToUtf8(versionInfo()).c_str(), stdout);
    std::fputs(platform::GbkToUtf8(interfaceInfo()).c_str(), stdout);
    return 0;
  }

  MYSQL* mysql = mysql_init(nullptr);
  mysql_options(mysql, MYSQL_READ_DEFAULT_GROUP, "client");
  mysql_options(mysql, MYSQL_SET_CHARSET_NAME, o.charset.c_str());
  const char* password = std::getenv("STOCKTAKE_PASSWORD");
  if (!mysql_real_connect(mysql, o.host.empty() ? nullptr : o.host.c_str(),
                          o.user.empty() ? nullptr : o.user.c_str(), password,
                          o.database.empty() ? nullptr : o.database.c_str(), o.port,
                          o.socket.empty() ? nullptr : o.socket.c_str(), 0)) {
    std::fprintf(stderr, "stocktake-host: cannot connect: %s\n", mysql_error(mysql));
    mysql_close(mysql);
    return 1;
  }
  const int32_t handle = sqlaccess_register(mysql);

  auto gbk = [](const std::string& s) { return platform::Utf8ToGbk(s); };
  const std::string employee = gbk(o.employee), t0 = gbk(o.tables[0]), t1 = gbk(o.tables[1]),
                    t2 = gbk(o.tables[2]), t3 = gbk(o.tables[3]), item = gbk(o.categoryItem);
  const int32_t result = entry(handle, employee.c_str(), t0.c_str(), t1.c_str(), t2.c_str(),
                               t3.c_str(), item.c_str());

  sqlaccess_release(handle);
  mysql_close(mysql);
  return result == 1 ? 0 : 1;
}
