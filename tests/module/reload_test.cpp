// A host that loads the module, opens its window on a real database, closes
// it and unloads the module, again and again in one process, as a Windows
// host that frees the DLL after each use does. Built twice: in a program
// with a QApplication of its own, and in one without Qt, where the module
// makes the application object.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "module/export_names.h"
#include "platform/library_loader.h"
#include "platform/text_encoding.h"
#include "tests/module/window_closer.h"
#include "tests/support/test_database.h"

namespace {

struct AddressRange {
  void* start = nullptr;
  size_t length = 0;
};

// The pages the loaded library `handle` occupies.
AddressRange ImageOf(void* handle) {
  link_map* map = nullptr;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map) return {};
  struct Search {
    ElfW(Addr) base;
    AddressRange range;
  } search{map->l_addr, {}};
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        auto* s = static_cast<Search*>(data);
        if (info->dlpi_addr != s->base) return 0;
        uintptr_t low = UINTPTR_MAX, high = 0;
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          const ElfW(Phdr)& p = info->dlpi_phdr[i];
          if (p.p_type != PT_LOAD) continue;
          low = std::min<uintptr_t>(low, info->dlpi_addr + p.p_vaddr);
          high = std::max<uintptr_t>(high, info->dlpi_addr + p.p_vaddr + p.p_memsz);
        }
        const uintptr_t page = sysconf(_SC_PAGESIZE);
        low &= ~(page - 1);
        high = (high + page - 1) & ~(page - 1);
        s->range = {reinterpret_cast<void*>(low), high - low};
        return 1;
      },
      &search);
  return search.range;
}

TEST(ModuleReload, WindowOpensAgainAfterEachUnload) {
  testsupport::TestDatabase db;
  ASSERT_TRUE(db.ExecFileHere(STOCKTAKE_SAMPLE_SQL));
  const std::string path = platform::OwnDirectory() + "libstocktake.so";
  const std::string item = platform::Utf8ToGbk("货位");
  for (int cycle = 1; cycle <= 3; ++cycle) {
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto entry = reinterpret_cast<ModuleEntryRoutine>(dlsym(module, MODULE_ROUTINE_ENTRY));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry(db.handle(), "E01", "cl_rk", "cl_rkmx", "kqgl_lygl", "kqgl_lyglmx",
                    item.c_str()),
              1)
        << "cycle " << cycle;
    EXPECT_EQ(ClosedStocktakeWindows(), cycle) << "the window was shown and closed";
    const AddressRange image = ImageOf(module);
    EXPECT_EQ(dlclose(module), 0);
    // Whatever the host loads next may take the freed addresses; here
    // nothing may, so a pointer Qt kept into the unloaded image faults
    // instead of finding the next copy at the same place.
    if (void* blocked = mmap(image.start, image.length, PROT_NONE,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
        blocked != MAP_FAILED) {
      EXPECT_EQ(blocked, image.start);
    }
  }
}

}  // namespace
