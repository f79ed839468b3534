// A statistics run's services on the host's connection (the int32 handle
// the host passed, looked up in the connection table at each statement):
// statements on the host channel through 外部接口_执行语句, on the direct
// channel through the MySQL client, breadcrumbs through 外部接口_错误报告
// with the codes of host_codes.h. The window, the batch front end, the
// benchmarks and the tests build theirs on this one.
#pragma once

#include <mysql.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/status.h"
#include "statistics/run_services.h"

namespace host {

class HostRunServices : public stocktake::RunServices {
 public:
  explicit HostRunServices(int32_t connection) : connection_(connection) {}

  // The handle the host passed.
  int32_t connection() const { return connection_; }

  std::optional<std::string> Charset() override;
  platform::sql::StatementResult Run(stocktake::Channel channel,
                                     const platform::sql::Statement& statement) override;
  platform::sql::StreamOutcome Stream(stocktake::Channel channel,
                                      const platform::sql::Statement& statement,
                                      const platform::sql::FieldsReader& fields,
                                      const platform::sql::RecordReader& records) override;
  void Breadcrumb(stocktake::RunMark mark) override;

 private:
  // Sends the statement on `channel` and waits for the server's answer,
  // its result left on the connection.
  platform::Status Send(stocktake::Channel channel, MYSQL* connection, const std::string& bytes);

  int32_t connection_;
};

}  // namespace host
