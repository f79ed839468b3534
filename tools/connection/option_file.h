// The few settings of the MySQL option files that the client library does
// not apply itself (read-timeout, write-timeout), with connect-timeout, so
// that all three waits follow one rule.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tools {

// The files the client library reads, in its order (a later one wins):
// the given --defaults-file alone, else /etc/my.cnf, /etc/mysql/my.cnf and
// ~/.my.cnf.
std::vector<std::string> OptionFiles(const std::string& defaultsFile);

// key=value of the client groups ([client], [client-server],
// [client-mariadb]) of the files, a later file or line winning; "_" in keys
// is read as "-". Files that cannot be read and !include lines are skipped.
std::map<std::string, std::string> ClientOptions(const std::vector<std::string>& files);

}  // namespace tools
