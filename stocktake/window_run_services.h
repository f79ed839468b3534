// The window's services to the statistics it runs (statistics/run_services.h):
// those of the context it was opened with, and the window stays painted
// while a run works.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "statistics/run_services.h"

namespace stocktake {

class WindowRunServices final : public RunServices {
 public:
  // `opened` outlives the window. While this lives, every wait of
  // `opened` for the server runs off the window's thread (WaitForServer).
  explicit WindowRunServices(RunServices& opened);
  ~WindowRunServices() override;
  WindowRunServices(const WindowRunServices&) = delete;
  WindowRunServices& operator=(const WindowRunServices&) = delete;

  // The run's progress note, while a run shows one: told what the window
  // waits for; false once the user has cancelled.
  std::function<bool(const std::string& text)> note;
  // The run's report of the records it has read, while a run shows its
  // progress: false once the user has cancelled.
  std::function<bool(int64_t recordsRead)> progress;

  std::optional<std::string> Charset() override { return opened_.Charset(); }
  platform::sql::StatementResult Run(Channel channel, const platform::sql::Statement& statement) override {
    return opened_.Run(channel, statement);
  }
  platform::sql::StreamOutcome Stream(Channel channel, const platform::sql::Statement& statement,
                                      const platform::sql::FieldsReader& fields,
                                      const platform::sql::RecordReader& records) override {
    return opened_.Stream(channel, statement, fields, records);
  }
  void Ran(const platform::sql::Statement& statement,
           const platform::sql::StatementResult& result) override {
    opened_.Ran(statement, result);
  }
  void Breadcrumb(RunMark mark) override { opened_.Breadcrumb(mark); }
  void KeepResponsive() override;
  bool ReportProgress(int64_t recordsRead) override { return !progress || progress(recordsRead); }

 private:
  void WaitForServerOffTheWindow(const std::function<void()>& send);

  RunServices& opened_;
};

}  // namespace stocktake
