// Stand-in for the host's material range picker.
#include "host/routine_names.h"
#include "hostkit/siblings/stand_in.h"

STOCKTAKE_EXPORT const char* STOCKTAKE_CALL PickMaterial(int32_t connection, const char* employee,
                                                         int32_t a, const char* b)
    STOCKTAKE_SYMBOL(HOST_ROUTINE_PICK_MATERIAL);

const char* STOCKTAKE_CALL PickMaterial(int32_t connection, const char* employee, int32_t a,
                                        const char* b) {
  using namespace hostkit;
  Record({"外部接口_材料选段", {Number(connection), Text(employee), Number(a), Text(b)}});
  static std::string result;
  return Hold(result, AnswerOr("外部接口_材料选段", ""));
}
