// Stand-in for the host's goods range picker.
#include "host/routine_names.h"
#include "hostkit/siblings/stand_in.h"

STOCKTAKE_EXPORT const char* STOCKTAKE_CALL PickGoods(int32_t connection, const char* employee,
                                                      const char* field, int32_t a, int32_t b)
    STOCKTAKE_SYMBOL(HOST_ROUTINE_PICK_GOODS);

const char* STOCKTAKE_CALL PickGoods(int32_t connection, const char* employee, const char* field,
                                     int32_t a, int32_t b) {
  using namespace hostkit;
  Record({"外部接口_商品选段", {Number(connection), Text(employee), Text(field), Number(a), Number(b)}});
  static std::string result;
  return Hold(result, AnswerOr("外部接口_商品选段", ""));
}
