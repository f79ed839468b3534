<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name></name>
    <message id="没有给出文件名">
        <source></source>
        <translation>no file name was given</translation>
    </message>
    <message id="这是其他用户在共享目录中建立的符号链接">
        <source></source>
        <translation>it is a symbolic link another user made in a shared folder</translation>
    </message>
    <message id="临时文件已被替换">
        <source></source>
        <translation>the temporary file was replaced</translation>
    </message>
    <message id="文件不完整">
        <source></source>
        <translation>the file is incomplete</translation>
    </message>
    <message id="无法读取设置文件“%1”：%2">
        <source></source>
        <translation>cannot read the settings file "%1": %2</translation>
    </message>
    <message id="设置文件“%1”不是普通文件，没有读取">
        <source></source>
        <translation>the settings file "%1" is not a regular file and was not read</translation>
    </message>
    <message id="设置文件“%1”已损坏，其中无法识别的内容没有使用">
        <source></source>
        <translation>the settings file "%1" is damaged; what could not be read in it was not used</translation>
    </message>
    <message id="磁盘已满">
        <source></source>
        <translation>the disk is full</translation>
    </message>
    <message id="超出磁盘配额">
        <source></source>
        <translation>the disk quota is exceeded</translation>
    </message>
    <message id="没有写入权限">
        <source></source>
        <translation>no permission to write</translation>
    </message>
    <message id="没有读取权限">
        <source></source>
        <translation>no permission to read</translation>
    </message>
    <message id="只读文件系统">
        <source></source>
        <translation>read-only file system</translation>
    </message>
    <message id="目录不存在">
        <source></source>
        <translation>the folder does not exist</translation>
    </message>
    <message id="没有这个文件">
        <source></source>
        <translation>no such file</translation>
    </message>
    <message id="这是一个目录">
        <source></source>
        <translation>it is a folder</translation>
    </message>
    <message id="文件名太长">
        <source></source>
        <translation>the file name is too long</translation>
    </message>
    <message id="“%1”">
        <source></source>
        <translation>"%1"</translation>
    </message>
    <message id="无法写入文件“%1”：%2">
        <source></source>
        <translation>cannot write the file "%1": %2</translation>
    </message>
    <message id="货位“%2”的商品“%1”的账面数量超出了可精确计算的范围（%3）">
        <source></source>
        <translation>the book quantity of goods item "%1" at location "%2" is beyond what can be counted exactly (%3)</translation>
    </message>
    <message id="没有编号为 %1 的货位">
        <source></source>
        <translation>no location has the id %1</translation>
    </message>
    <message id="第 %1 行：%2">
        <source></source>
        <translation>line %1: %2</translation>
    </message>
    <message id="带引号的字段没有结束">
        <source></source>
        <translation>a quoted field is not closed</translation>
    </message>
    <message id="盘点文件是空的：第一行应写出列名“%1”“%2”“%3”">
        <source></source>
        <translation>the counts file is empty: its first row names the columns "%1", "%2", "%3"</translation>
    </message>
    <message id="第一行中没有“%1”一列">
        <source></source>
        <translation>no column "%1" in the first row</translation>
    </message>
    <message id="“%1”是空的">
        <source></source>
        <translation>"%1" is empty</translation>
    </message>
    <message id="“%1”的值“%2”不是数字（最多四位小数）">
        <source></source>
        <translation>"%1" "%2" is not a number (at most four decimal places)</translation>
    </message>
    <message id="无法读取盘点文件“%1”：%2">
        <source></source>
        <translation>cannot read the counts file "%1": %2</translation>
    </message>
    <message id="商品">
        <source></source>
        <translation>goods item</translation>
    </message>
    <message id="统计已取消">
        <source></source>
        <translation>the statistics run was cancelled</translation>
    </message>
    <message id="货位">
        <source></source>
        <translation>location</translation>
    </message>
    <message id="期初数量">
        <source></source>
        <translation>opening stock ("期初数量")</translation>
    </message>
    <message id="期末数量">
        <source></source>
        <translation>closing stock ("期末数量")</translation>
    </message>
    <message id="%1“%2”的%3超出可精确计算的范围（±%4）">
        <source></source>
        <translation>the %3 of %1 "%2" is beyond what can be counted exactly (±%4)</translation>
    </message>
    <message id="入库数量">
        <source></source>
        <translation>quantity in ("入库数量")</translation>
    </message>
    <message id="出库数量">
        <source></source>
        <translation>quantity out ("出库数量")</translation>
    </message>
    <message id="当前库存">
        <source></source>
        <translation>current stock ("当前库存")</translation>
    </message>
    <message id="结果有 %1 行，超出了电子表格每张表的行数上限；请改用“CSV”">
        <source></source>
        <translation>the result has %1 rows, more than a spreadsheet holds on one sheet; use CSV instead</translation>
    </message>
    <message id="无法创建工作簿">
        <source></source>
        <translation>cannot create the workbook</translation>
    </message>
    <message id="此版本不能导出“.xlsx”；请改用“CSV”">
        <source></source>
        <translation>this build cannot export .xlsx; use CSV instead</translation>
    </message>
    <message id="差异的合计超出了可精确计算的范围">
        <source></source>
        <translation>the variance totals are beyond what can be counted exactly</translation>
    </message>
    <message id="没有数据库连接">
        <source></source>
        <translation>no connection to the database</translation>
    </message>
    <message id="盘点已取消">
        <source></source>
        <translation>the count was cancelled</translation>
    </message>
    <message id="语句执行失败：“%1”">
        <source></source>
        <translation>a statement failed: "%1"</translation>
    </message>
    <message id="每页行数设置为%1行，在所选的纸张和字体下每页只能打印%2行，确定将按每页%2行打印，取消重新设置！">
        <source></source>
        <translation>Rows per page are set to %1, but the chosen paper and font fit only %2 rows a page: OK prints %2 rows a page, Cancel goes back to the settings!</translation>
    </message>
    <message id="缩放到纸张宽度打印">
        <source></source>
        <translation>printed scaled to the width of the paper</translation>
    </message>
    <message id="在打印设置中选择更宽的纸张或横向，或者少打印几列">
        <source></source>
        <translation>choose a wider paper or landscape in the print settings, or print fewer columns</translation>
    </message>
    <message id="按每页%1行打印">
        <source></source>
        <translation>printed %1 rows a page</translation>
    </message>
    <message id="在打印设置中把每页行数改为%1或更少">
        <source></source>
        <translation>set the rows per page to %1 or fewer in the print settings</translation>
    </message>
    <message id="页眉长度超过了列宽，页眉将会打印不完全！">
        <source></source>
        <translation>The header is longer than the columns are wide; it will not print whole!</translation>
    </message>
    <message id="页脚长度超过了列宽，页脚将会打印不完全！">
        <source></source>
        <translation>The footer is longer than the columns are wide; it will not print whole!</translation>
    </message>
    <message id="找不到打印表格模板！">
        <source></source>
        <translation>The report template cannot be found!</translation>
    </message>
    <message id="列宽超过了设定纸张的宽度，确定将进行缩放打印，取消重新设置合适的纸张！">
        <source></source>
        <translation>The columns are wider than the paper set: OK prints scaled to the paper, Cancel goes back to set a fitting paper!</translation>
    </message>
    <message id="页眉中设置的“|”不能多于3个！">
        <source></source>
        <translation>The header may hold at most 3 "|"!</translation>
    </message>
    <message id="页脚中设置的“|”不能多于3个！">
        <source></source>
        <translation>The footer may hold at most 3 "|"!</translation>
    </message>
    <message id="保存的打印设置不能使用：%1">
        <source></source>
        <translation>the saved print settings cannot be used: %1</translation>
    </message>
    <message id="“--by-time”需要两个日期：起始日 截止日">
        <source></source>
        <translation>--by-time needs two days: FROM TO</translation>
    </message>
    <message id="“--by-time”：起始日 %1 在截止日 %2 之后">
        <source></source>
        <translation>--by-time: FROM %1 is after TO %2</translation>
    </message>
    <message id="“--goods-table”后面需要“kg_hpzl”或“kg_hpgl”">
        <source></source>
        <translation>--goods-table needs kg_hpzl or kg_hpgl</translation>
    </message>
    <message id="“--format”只能是“table”“csv”“json”或“xlsx”，而不是“%1”">
        <source></source>
        <translation>--format must be table, csv, json or xlsx, not "%1"</translation>
    </message>
    <message id="请说明统计什么：“--by-time”“--by-location”或“--by-goods”">
        <source></source>
        <translation>say what to count: --by-time, --by-location or --by-goods</translation>
    </message>
    <message id="“--by-time”“--by-location”和“--by-goods”只能给出其中一项">
        <source></source>
        <translation>give only one of --by-time, --by-location and --by-goods</translation>
    </message>
    <message id="“--with-opening”和“--all-goods”只用于“--by-time”">
        <source></source>
        <translation>--with-opening and --all-goods belong to --by-time</translation>
    </message>
    <message id="“--as-of”只用于“--by-location”和“--by-goods”；按时间统计的是起始日到截止日">
        <source></source>
        <translation>--as-of belongs to --by-location and --by-goods; by time counts FROM to TO</translation>
    </message>
    <message id="“--all-goods”列出有期初结存的商品，需要同时给出“--with-opening”">
        <source></source>
        <translation>--all-goods lists the goods with an opening balance; it needs --with-opening</translation>
    </message>
    <message id="“--goods-table”只用于“--by-goods”">
        <source></source>
        <translation>--goods-table belongs to --by-goods</translation>
    </message>
    <message id="“--specification”和“--unit”只用于“--by-time”和“--by-goods”：按货位统计不列商品">
        <source></source>
        <translation>--specification and --unit are only for --by-time and --by-goods: a count by location lists no goods</translation>
    </message>
    <message id="“--format xlsx”写的是文件：请用“--output 文件”说明写到哪里">
        <source></source>
        <translation>--format xlsx writes a file; say which with --output FILE</translation>
    </message>
    <message id="“--bom”只用于“stats --format csv”">
        <source></source>
        <translation>--bom belongs to stats --format csv</translation>
    </message>
    <message id="“stats”不会询问；“--on-question”只用于“report”">
        <source></source>
        <translation>stats asks no questions; --on-question is for report</translation>
    </message>
    <message id="无法启动报表的离屏绘制">
        <source></source>
        <translation>cannot start the offscreen drawing of the report</translation>
    </message>
    <message id="没有写出报表：%1">
        <source></source>
        <translation>the report was not made: %1</translation>
    </message>
    <message id="统计中">
        <source></source>
        <translation>counting</translation>
    </message>
    <message id="统计期初库存">
        <source></source>
        <translation>counting opening stock</translation>
    </message>
    <message id="查找名称">
        <source></source>
        <translation>looking up names</translation>
    </message>
    <message id="服务器拒绝了商品编号“%1”的名称查找，它的名称留空">
        <source></source>
        <translation>the server refused the name look-up of goods number %1; its name is left empty</translation>
    </message>
    <message id="%1 到 %2 之间没有商品进出">
        <source></source>
        <translation>no goods were moved between %1 and %2</translation>
    </message>
    <message id="主表“%1”没有商品表，所以按时间统计没有列出任何行">
        <source></source>
        <translation>the master table "%1" has no goods table, so the by-time list shows no rows</translation>
    </message>
    <message id="%1、“%2”">
        <source></source>
        <translation>%1, "%2"</translation>
    </message>
    <message id="请说明要做什么：%1">
        <source></source>
        <translation>say what to do: %1</translation>
    </message>
    <message id="不认识的命令“%1”（可用的有：%2）">
        <source></source>
        <translation>unknown command "%1" (there are %2)</translation>
    </message>
    <message id="“--output”后面需要一个文件名">
        <source></source>
        <translation>--output needs a file name</translation>
    </message>
    <message id="“--on-question”只能是“ok”或“cancel”，而不是“%1”">
        <source></source>
        <translation>--on-question must be ok or cancel, not "%1"</translation>
    </message>
    <message id="“%1”需要一串以逗号分隔的值，其中不能有空的">
        <source></source>
        <translation>%1 needs a list of values separated by commas, none of them empty</translation>
    </message>
    <message id="“--by-location”需要由十进制数字组成的编号，而不是“%1”">
        <source></source>
        <translation>--by-location needs ids of decimal digits, not "%1"</translation>
    </message>
    <message id="“--goods-table”只能是“kg_hpzl”或“kg_hpgl”，而不是“%1”">
        <source></source>
        <translation>--goods-table must be kg_hpzl or kg_hpgl, not "%1"</translation>
    </message>
    <message id="“--by-location”统计的是货位，只有主表“cl_rk”才有货位">
        <source></source>
        <translation>--by-location counts storage locations, which only the master table cl_rk has</translation>
    </message>
    <message id="“%1”后面缺少值">
        <source></source>
        <translation>%1 needs a value</translation>
    </message>
    <message id="密码从不写在命令行上：请写在选项文件的“[client]”组中，或放在环境变量“STOCKTAKE_PASSWORD”中">
        <source></source>
        <translation>the password is never a command-line argument: put it in the [client] group of an option file or in STOCKTAKE_PASSWORD</translation>
    </message>
    <message id="“--port”需要 1 到 65535 之间的端口号，而不是“%1”">
        <source></source>
        <translation>--port needs a number from 1 to 65535, not "%1"</translation>
    </message>
    <message id="“--defaults-file”：无法读取“%1”">
        <source></source>
        <translation>--defaults-file: cannot read "%1"</translation>
    </message>
    <message id="“--charset”只能是“gbk”或“utf8mb4”，而不是“%1”">
        <source></source>
        <translation>--charset must be gbk or utf8mb4, not "%1"</translation>
    </message>
    <message id="“--tables”需要四个以逗号分隔的表名：主表、明细表、附加主表、附加明细表">
        <source></source>
        <translation>--tables needs four table names: MASTER,DETAIL,EXTRA_MASTER,EXTRA_DETAIL</translation>
    </message>
    <message id="“--tables”：“%1”不是普通的表名（只能由字母、数字和“_”组成，可以写作“数据库.表”）">
        <source></source>
        <translation>--tables: "%1" is no plain table name (letters, digits, _, optionally database.table)</translation>
    </message>
    <message id="“--employee”需要一个非空的员工编号">
        <source></source>
        <translation>--employee needs a non-empty employee number</translation>
    </message>
    <message id="“--timeout”需要 1 到 86400 之间的秒数，而不是“%1”">
        <source></source>
        <translation>--timeout needs a number of seconds from 1 to 86400, not "%1"</translation>
    </message>
    <message id="套接字“%1”">
        <source></source>
        <translation>socket "%1"</translation>
    </message>
    <message id="服务器“%1”">
        <source></source>
        <translation>server "%1"</translation>
    </message>
    <message id="默认的服务器">
        <source></source>
        <translation>the default server</translation>
    </message>
    <message id="%1（用户“%2”）">
        <source></source>
        <translation>%1 as "%2"</translation>
    </message>
    <message id="%1，数据库“%2”">
        <source></source>
        <translation>%1, database "%2"</translation>
    </message>
    <message id="无法建立数据库客户端连接（内存不足）">
        <source></source>
        <translation>cannot set up a MySQL client connection (out of memory)</translation>
    </message>
    <message id="无法连接到%1：%2 秒内没有应答（“%3”）">
        <source></source>
        <translation>cannot connect to %1: no answer within %2 seconds ("%3")</translation>
    </message>
    <message id="无法连接到%1：“%2”">
        <source></source>
        <translation>cannot connect to %1: "%2"</translation>
    </message>
    <message id="无法在%2上使用字符集“%1”：“%3”">
        <source></source>
        <translation>cannot use character set %1 on %2: "%3"</translation>
    </message>
    <message id="无法为模块登记这个连接">
        <source></source>
        <translation>cannot register the connection for the module</translation>
    </message>
    <message id="%1；服务器在 %2 秒内没有应答，或者已经断开">
        <source></source>
        <translation>%1; the server did not answer within %2 seconds, or went away</translation>
    </message>
    <message id="不认识的参数“%1”">
        <source></source>
        <translation>unknown argument "%1"</translation>
    </message>
    <message id="%1：已执行 %2 条语句，已读取 %3 条记录，%4 秒">
        <source></source>
        <translation>%1, %2 statements, %3 records read, %4 s</translation>
    </message>
    <message id="%1：已执行 %2 条语句，%3 秒">
        <source></source>
        <translation>%1, %2 statements, %3 s</translation>
    </message>
    <message id="提示：%1">
        <source></source>
        <translation>notice: %1</translation>
    </message>
    <message id="警告：%1">
        <source></source>
        <translation>warning: %1</translation>
    </message>
    <message id="没有写出报表：询问“%1”按“--on-question cancel”回答了“取消”">
        <source></source>
        <translation>the report was not made: the question "%1" was answered Cancel (--on-question cancel)</translation>
    </message>
    <message id="询问：%1 已按“确定”回答：%2。要回答“取消”（不写出报表），请加“--on-question cancel”；要不再询问，请%3。">
        <source></source>
        <translation>question: %1 Answered OK: %2. To answer Cancel (no report), add --on-question cancel; so that it is not asked, %3.</translation>
    </message>
    <message id="无法把结果写到标准输出">
        <source></source>
        <translation>cannot write the result to standard output</translation>
    </message>
    <message id="已写入 %1 行到“%2”">
        <source></source>
        <translation>wrote %1 rows to "%2"</translation>
    </message>
    <message id="“%1”一列有数字停在了 32 位整数范围的边界上（%2），实际的数量超出了这个范围；请加“--exact”重新统计">
        <source></source>
        <translation>a figure in the column "%1" was held at the end of the 32-bit range (%2); the real quantity lies beyond it: run again with --exact</translation>
    </message>
    <message id="“--counts”后面需要盘点文件">
        <source></source>
        <translation>--counts needs the counts file</translation>
    </message>
    <message id="“--scope”只能是“locations”或“goods”，而不是“%1”">
        <source></source>
        <translation>--scope must be locations or goods, not "%1"</translation>
    </message>
    <message id="请说明盘点什么：“--by-location”或“--by-goods”">
        <source></source>
        <translation>say what to count: --by-location or --by-goods</translation>
    </message>
    <message id="“--by-location”和“--by-goods”只能给出其中一项">
        <source></source>
        <translation>give only one of --by-location and --by-goods</translation>
    </message>
    <message id="请说明与哪份盘点结果比较：“--counts 文件.csv”">
        <source></source>
        <translation>say which counts to compare: --counts FILE.csv</translation>
    </message>
    <message id="“--bom”只用于“--format csv”">
        <source></source>
        <translation>--bom belongs to --format csv</translation>
    </message>
    <message id="盘点文件“%1”：%2">
        <source></source>
        <translation>the counts file "%1": %2</translation>
    </message>
    <message id="标准输出已关闭，结果无处可写">
        <source></source>
        <translation>standard output is closed; there is nowhere to write the result</translation>
    </message>
    <message id="无法读取表“%1”：“%2”">
        <source></source>
        <translation>cannot read the table %1: "%2"</translation>
    </message>
    <message id="表“%1”中没有编号为 %2 的货位">
        <source></source>
        <translation>no location has the id %2 in %1</translation>
    </message>
    <message id="用法：stocktake stats  [连接] 选择 [--format table|csv|json|xlsx]">
        <source></source>
        <translation>usage: stocktake stats  [connection] SELECTION [--format table|csv|json|xlsx]</translation>
    </message>
    <message id="                       [--bom] [--output 文件]">
        <source></source>
        <translation>                        [--bom] [--output FILE]</translation>
    </message>
    <message id="      stocktake report [连接] 选择 [--output 文件.pdf] [--on-question ok|cancel]">
        <source></source>
        <translation>       stocktake report [connection] SELECTION [--output FILE.pdf] [--on-question ok|cancel]</translation>
    </message>
    <message id="对整个结果运行窗口中的盘点统计。">
        <source></source>
        <translation>Runs the stocktaking statistics of the window on the whole result.</translation>
    </message>
    <message id="stats 在标准输出上打印每一行（UTF-8）；report 按保存的打印设置写出 PDF 报表。">
        <source></source>
        <translation>stats prints every row (UTF-8) on standard output; report writes a PDF report with the saved print settings.</translation>
    </message>
    <message id="选择，以下恰好一项：">
        <source></source>
        <translation>SELECTION, exactly one of:</translation>
    </message>
    <message id="  --by-time 起始日 截止日       两天之间有进出的商品（YYYY-MM-DD）">
        <source></source>
        <translation>  --by-time FROM TO             goods moved between two days (YYYY-MM-DD)</translation>
    </message>
    <message id="  --by-location 编号[,编号...]  personmanage_sort 的编号，与货位选择返回的相同">
        <source></source>
        <translation>  --by-location ID[,ID...]      ids of personmanage_sort, as the location picker returns them</translation>
    </message>
    <message id="                                （仅限主表 cl_rk）">
        <source></source>
        <translation>                                (master table cl_rk only)</translation>
    </message>
    <message id="  --by-goods 商品编号[,...]     商品编号">
        <source></source>
        <translation>  --by-goods NO[,NO...]         goods numbers</translation>
    </message>
    <message id="     [--goods-table kg_hpzl|kg_hpgl]   到哪个表查找商品名称">
        <source></source>
        <translation>     [--goods-table kg_hpzl|kg_hpgl]   where their names are looked up</translation>
    </message>
    <message id="                                （默认：主表 cl_rk 用 kg_hpgl，其他用 kg_hpzl）">
        <source></source>
        <translation>                                (default: kg_hpgl for cl_rk, else kg_hpzl)</translation>
    </message>
    <message id="  --as-of 日期                  按货位或按商品：只计到该日为止的单据">
        <source></source>
        <translation>  --as-of DAY                   by location or goods: only documents up to DAY</translation>
    </message>
    <message id="  --with-opening                按时间：加上期初数量（起始日之前）和期末数量两列">
        <source></source>
        <translation>  --with-opening                by time: the columns "期初数量" (before FROM) and "期末数量"</translation>
    </message>
    <message id="  --all-goods                   与 --with-opening 一起：也列出两天之间没有进出、">
        <source></source>
        <translation>  --all-goods                   with --with-opening: also goods with an opening</translation>
    </message>
    <message id="                                但有期初结存的商品">
        <source></source>
        <translation>                                balance that did not move between FROM and TO</translation>
    </message>
    <message id="  --exact                       数量精确到小数点后四位，而不是整数（每行截尾）">
        <source></source>
        <translation>  --exact                       quantities to four decimal places instead of whole numbers (each line truncated)</translation>
    </message>
    <message id="  --specification, --unit       按时间或按商品：在商品名称后加上商品表的“规格”、">
        <source></source>
        <translation>  --specification, --unit       by time or by goods: the goods table's "规格" (specification) and</translation>
    </message>
    <message id="                                “单位”列（商品表没有该字段时该列留空）">
        <source></source>
        <translation>                                "单位" (unit) after the name (blank where the table lacks it)</translation>
    </message>
    <message id="  --format table|csv|json|xlsx  stats 的输出格式（默认 table）；xlsx 需要 --output">
        <source></source>
        <translation>  --format table|csv|json|xlsx  stats output (default table); xlsx needs --output</translation>
    </message>
    <message id="  --bom                         CSV 以 UTF-8 字节顺序标记开头，中文 Windows 上的">
        <source></source>
        <translation>  --bom                         CSV starts with the UTF-8 byte order mark, so that</translation>
    </message>
    <message id="                                电子表格才能正确读取">
        <source></source>
        <translation>                                a spreadsheet on Chinese Windows reads it right</translation>
    </message>
    <message id="  --output 文件                 stats：写入该文件而不是标准输出；">
        <source></source>
        <translation>  --output FILE                 stats: write FILE instead of standard output;</translation>
    </message>
    <message id="                                report：PDF 文件（默认 stocktake-report.pdf）">
        <source></source>
        <translation>                                report: the PDF (default stocktake-report.pdf)</translation>
    </message>
    <message id="  --on-question ok|cancel       report：窗口会询问时取哪个回答（默认 ok：缩放到">
        <source></source>
        <translation>  --on-question ok|cancel       report: the answer to a question the window would ask (default ok:</translation>
    </message>
    <message id="                                纸张宽度、按能打印的行数分页；cancel：不出报表）">
        <source></source>
        <translation>                                scaled to the paper, the rows that fit a page; cancel: no report)</translation>
    </message>
    <message id="退出状态：0 完成；1 连接、SQL 或文件失败；2 参数错误；3 完成，但有数字停在了">
        <source></source>
        <translation>Exit status: 0 done, 1 connection, SQL or file failure, 2 bad arguments, 3 done, but a figure</translation>
    </message>
    <message id="32 位整数范围的边界上（请加 --exact 重新统计）。">
        <source></source>
        <translation>was held at the end of the 32-bit range (count again with --exact).</translation>
    </message>
    <message id="连接：">
        <source></source>
        <translation>connection:</translation>
    </message>
    <message id="  --socket 路径                 服务器的 Unix 套接字，或">
        <source></source>
        <translation>  --socket PATH                 Unix socket of the server, or</translation>
    </message>
    <message id="  --host 名称 [--port 端口]     服务器的名称或地址及其 TCP 端口">
        <source></source>
        <translation>  --host NAME [--port N]        server name or address and TCP port</translation>
    </message>
    <message id="  --user 名称                   登录名（默认：选项文件中的，其次是你的登录名）">
        <source></source>
        <translation>  --user NAME                   login (default: option files, then your login name)</translation>
    </message>
    <message id="  --database 名称               存放库存表的数据库">
        <source></source>
        <translation>  --database NAME               database holding the stock tables</translation>
    </message>
    <message id="  --defaults-file 路径          读取这个选项文件，而不是通常那几个">
        <source></source>
        <translation>  --defaults-file PATH          read this option file instead of the usual ones</translation>
    </message>
    <message id="  --charset gbk|utf8mb4         连接的字符集（默认 gbk）">
        <source></source>
        <translation>  --charset gbk|utf8mb4         character set of the connection (default gbk)</translation>
    </message>
    <message id="  --timeout 秒数                等待服务器连接、应答或接收数据的最长时间（默认：">
        <source></source>
        <translation>  --timeout SECONDS             longest wait for the server to connect, answer or take data</translation>
    </message>
    <message id="                                选项文件中的 connect-timeout、read-timeout、">
        <source></source>
        <translation>                                (default: the option files' connect-timeout, read-timeout,</translation>
    </message>
    <message id="                                write-timeout，否则 60 秒）">
        <source></source>
        <translation>                                write-timeout, else 60)</translation>
    </message>
    <message id="  密码：选项文件的 [client] 组，或环境变量 STOCKTAKE_PASSWORD">
        <source></source>
        <translation>  password: the [client] group of the option files, or STOCKTAKE_PASSWORD</translation>
    </message>
    <message id="模块参数：">
        <source></source>
        <translation>module arguments:</translation>
    </message>
    <message id="  --tables 主表,明细表,附加主表,附加明细表">
        <source></source>
        <translation>  --tables MASTER,DETAIL,EXTRA_MASTER,EXTRA_DETAIL</translation>
    </message>
    <message id="                                （默认 cl_rk,cl_rkmx,kqgl_lygl,kqgl_lyglmx）">
        <source></source>
        <translation>                                (default cl_rk,cl_rkmx,kqgl_lygl,kqgl_lyglmx)</translation>
    </message>
    <message id="  --category-item 文字          交给货位选择的类别项目（货位）">
        <source></source>
        <translation>  --category-item TEXT          category item handed to the location picker ("货位")</translation>
    </message>
    <message id="  --employee 编号               操作员的员工编号（0001）">
        <source></source>
        <translation>  --employee NO                 operator's employee number (0001)</translation>
    </message>
    <message id="用法：stocktake count-sheet [连接] (--by-location 编号[,编号...] | --by-goods 商品编号[,...]">
        <source></source>
        <translation>usage: stocktake count-sheet [connection] (--by-location ID[,ID...] | --by-goods NO[,NO...]</translation>
    </message>
    <message id="                            [--goods-table kg_hpzl|kg_hpgl]) [--blind] [--specification] [--unit]">
        <source></source>
        <translation>                             [--goods-table kg_hpzl|kg_hpgl]) [--blind] [--specification] [--unit]</translation>
    </message>
    <message id="                            [--as-of 日期]">
        <source></source>
        <translation>                             [--as-of DATE]</translation>
    </message>
    <message id="                            [--on-question ok|cancel]">
        <source></source>
        <translation>                             [--on-question ok|cancel]</translation>
    </message>
    <message id="      stocktake variance    [连接] --counts 文件.csv [--scope locations|goods]">
        <source></source>
        <translation>       stocktake variance    [connection] --counts FILE.csv [--scope locations|goods]</translation>
    </message>
    <message id="                            [--bom] [--output 文件] [--on-question ok|cancel]">
        <source></source>
        <translation>                             [--bom] [--output FILE] [--on-question ok|cancel]</translation>
    </message>
    <message id="count-sheet：每个货位一节（或每个商品一节，列出它所在的货位），列出货位、商品编号、">
        <source></source>
        <translation>count-sheet: one section per location (or per goods item over its locations) listing</translation>
    </message>
    <message id="商品名称、账面数量，以及留空待填的实盘数量和差异；写成按保存的打印设置排版的 PDF">
        <source></source>
        <translation>"货位", "商品编号", "商品名称", "账面数量" and empty "实盘数量" and "差异" to write in, as a PDF</translation>
    </message>
    <message id="（默认 stocktake-count-sheet.pdf），或写成 CSV，填好后交给 variance。">
        <source></source>
        <translation>with the saved print settings (default stocktake-count-sheet.pdf) or as CSV to fill in and hand back to variance.</translation>
    </message>
    <message id="variance：把盘点结果（列为货位、商品编号、实盘数量；UTF-8 或 GBK）与所盘货位的账面">
        <source></source>
        <translation>variance: the counts (columns "货位", "商品编号", "实盘数量"; UTF-8 or GBK) against the book of</translation>
    </message>
    <message id="比较（--scope goods：与所盘商品在所有货位的账面比较）：账面、实盘、差异，以及盘盈">
        <source></source>
        <translation>the counted locations (--scope goods: of the counted goods items at every location): book, counted,</translation>
    </message>
    <message id="和盘亏的汇总；未盘点的项目和没有账面记录的盘点行也会列出。">
        <source></source>
        <translation>difference and a summary of surplus and shortage; items not counted and counts without a book line are listed.</translation>
    </message>
    <message id="  --as-of 日期              只计到该日为止的单据（默认今天）；YYYY-MM-DD">
        <source></source>
        <translation>  --as-of DATE              only documents up to that day (default today); YYYY-MM-DD</translation>
    </message>
    <message id="  --blind                   盘点表上不印账面数量（盲盘）">
        <source></source>
        <translation>  --blind                   leave "账面数量" off the sheet (a blind count)</translation>
    </message>
    <message id="  --specification, --unit   盘点表在商品名称后加上商品表的“规格”、“单位”列">
        <source></source>
        <translation>  --specification, --unit   the goods table's "规格" (specification) and "单位" (unit) after the name</translation>
    </message>
    <message id="                            （商品表没有该字段时该列留空）">
        <source></source>
        <translation>                            (blank where the table has no such field)</translation>
    </message>
    <message id="  --exact                   数量精确到小数点后四位，而不是整数">
        <source></source>
        <translation>  --exact                   quantities to four decimal places instead of whole numbers</translation>
    </message>
    <message id="  --output 文件             写入该文件而不是标准输出（pdf：PDF 文件）">
        <source></source>
        <translation>  --output FILE             write FILE instead of standard output (pdf: the PDF file)</translation>
    </message>
    <message id="  --on-question ok|cancel   PDF：窗口会询问时取哪个回答（默认 ok；cancel：不出 PDF）">
        <source></source>
        <translation>  --on-question ok|cancel   pdf: the answer to a question the window would ask (default ok; cancel: no PDF)</translation>
    </message>
    <message id="退出状态：0 完成；1 连接、SQL、文件或盘点文件失败；2 参数错误；3 完成，但有数字">
        <source></source>
        <translation>Exit status: 0 done, 1 connection, SQL, file or counts failure, 2 bad arguments, 3 done, but</translation>
    </message>
    <message id="停在了 32 位整数范围的边界上（请加 --exact 重新统计）。">
        <source></source>
        <translation>a figure was held at the end of the 32-bit range (count again with --exact).</translation>
    </message>
    <message id="文件已经写完">
        <source></source>
        <translation>the file is already committed</translation>
    </message>
    <message id="找不到用户目录，无法保存设置">
        <source></source>
        <translation>no home folder was found; the settings cannot be saved</translation>
    </message>
    <message id="无法从表“%2”中读取商品“%1”的名称">
        <source></source>
        <translation>the name of goods "%1" could not be read from "%2"</translation>
    </message>
    <message id="服务器没有说出表“%2”中“%1”一列的排序规则">
        <source></source>
        <translation>the server did not name the collation of the column "%1" in "%2"</translation>
    </message>
    <message id="服务器没有给出这些值的比较键">
        <source></source>
        <translation>the server gave no comparison keys of the values</translation>
    </message>
    <message id="货位“%1”的商品“%2”又盘点了一次（第一次在第 %3 行，写作货位“%4”的商品“%5”）">
        <source></source>
        <translation>goods item "%2" at location "%1" is counted again (first on line %3 as goods item "%5" at location "%4")</translation>
    </message>
    <message id="货位“%1”的商品“%2”的差异超出了可精确计算的范围">
        <source></source>
        <translation>the difference of goods item "%2" at location "%1" is beyond what can be counted exactly</translation>
    </message>
    <message id="没有要写成 PDF 的报表">
        <source></source>
        <translation>there is no report to write as PDF</translation>
    </message>
    <message id="明细账需要商品编号或货位">
        <source></source>
        <translation>the stock card ("明细账") needs a goods number or a location</translation>
    </message>
    <message id="结存数量">
        <source></source>
        <translation>balance ("结存数量")</translation>
    </message>
    <message id="盘点文件是“UTF-16”编码的；请另存为“UTF-8”或“GBK（ANSI）”编码的“CSV”文件">
        <source></source>
        <translation>the counts file is UTF-16; save it as CSV in UTF-8 or GBK (ANSI)</translation>
    </message>
    <message id="“PDF”文件不完整">
        <source></source>
        <translation>the PDF file is incomplete</translation>
    </message>
    <message id="“--by-time”需要两个“YYYY-MM-DD”形式的日期，而不是“%1”“%2”">
        <source></source>
        <translation>--by-time needs two days as YYYY-MM-DD, not "%1" "%2"</translation>
    </message>
    <message id="“report”写的是“PDF”；“--format”只用于“stats”">
        <source></source>
        <translation>report writes a PDF; --format is for stats</translation>
    </message>
    <message id="第 %1 个参数不是有效的“UTF-8”文字">
        <source></source>
        <translation>argument %1 is not valid UTF-8</translation>
    </message>
    <message id="“--as-of”需要一个“YYYY-MM-DD”形式的日期，而不是“%1”">
        <source></source>
        <translation>--as-of needs a day as YYYY-MM-DD, not "%1"</translation>
    </message>
    <message id="数据库语句执行失败（“%1”）：“%2”">
        <source></source>
        <translation>SQL failed ("%1"): "%2"</translation>
    </message>
    <message id="只有“PDF”才会询问；“--on-question”只用于“--format pdf”">
        <source></source>
        <translation>only a PDF asks questions; --on-question is for --format pdf</translation>
    </message>
    <message id="有一个字节不是“%1”编码（文件按“%1”读取）">
        <source></source>
        <translation>a byte that is not %1 (the file is read as %1)</translation>
    </message>
    <message id="盘点文件的第一行下面没有盘点行">
        <source></source>
        <translation>the counts file has no count rows under its first row</translation>
    </message>
    <message id="“%1”的值“%2”太大（最多 %3）">
        <source></source>
        <translation>"%1" "%2" is too large (at most %3)</translation>
    </message>
    <message id="货位“%1”的商品“%2”又盘点了一次（第一次在第 %3 行）">
        <source></source>
        <translation>goods item "%2" at location "%1" is counted again (first on line %3)</translation>
    </message>
    <message id="“%1”的值 %2 带小数，但比较的是整数；要比较精确的数量，请用“--exact”（保留小数）">
        <source></source>
        <translation>"%1" %2 has decimals, but whole numbers are compared; compare exact quantities with --exact ("保留小数")</translation>
    </message>
    <message id="盘点文件“%1”是一个目录">
        <source></source>
        <translation>the counts file "%1" is a directory</translation>
    </message>
    <message id="盘点文件“%1”不是普通文件（是设备或管道）">
        <source></source>
        <translation>the counts file "%1" is not a regular file (a device or a pipe)</translation>
    </message>
    <message id="盘点文件“%1”大于 %2 兆字节，比任何盘点都大">
        <source></source>
        <translation>the counts file "%1" is larger than %2 MB, more than any count</translation>
    </message>
    <message id="工作簿无法读取（%1）；请在表格软件中另存为“.xlsx”或“CSV”再导入">
        <source></source>
        <translation>the workbook cannot be read (%1); save it again as .xlsx or CSV in the spreadsheet program and import that</translation>
    </message>
    <message id="文件太短">
        <source></source>
        <translation>the file is too short</translation>
    </message>
    <message id="不是“zip”格式">
        <source></source>
        <translation>it is not a zip file</translation>
    </message>
    <message id="目录损坏">
        <source></source>
        <translation>its directory is damaged</translation>
    </message>
    <message id="“%1”损坏">
        <source></source>
        <translation>"%1" is damaged</translation>
    </message>
    <message id="“%1”不完整">
        <source></source>
        <translation>"%1" is incomplete</translation>
    </message>
    <message id="“%1”过大">
        <source></source>
        <translation>"%1" is too large</translation>
    </message>
    <message id="不支持“%1”的压缩方式">
        <source></source>
        <translation>the compression of "%1" is not supported</translation>
    </message>
    <message id="解压失败">
        <source></source>
        <translation>it cannot be unpacked</translation>
    </message>
    <message id="“%1”解压失败">
        <source></source>
        <translation>"%1" cannot be unpacked</translation>
    </message>
    <message id="没有“xl/workbook.xml”，不是电子表格工作簿">
        <source></source>
        <translation>there is no xl/workbook.xml: it is no spreadsheet workbook</translation>
    </message>
    <message id="没有工作表“%1”">
        <source></source>
        <translation>there is no sheet "%1"</translation>
    </message>
    <message id="共享字符串损坏">
        <source></source>
        <translation>its shared strings are damaged</translation>
    </message>
    <message id="此版本不能读取“.xlsx”文件；请在表格软件中另存为“CSV”再导入">
        <source></source>
        <translation>this build cannot read .xlsx files; save it again as CSV in the spreadsheet program and import that</translation>
    </message>
    <message id="用法：stocktake ledger [连接] --goods 商品编号 [--location 编号] --from 日期 --to 日期">
        <source></source>
        <translation>usage: stocktake ledger [connection] --goods NO [--location ID] --from DAY --to DAY</translation>
    </message>
    <message id="                       [--exact] [--format table|csv|json|xlsx|pdf] [--bom] [--output 文件]">
        <source></source>
        <translation>                        [--exact] [--format table|csv|json|xlsx|pdf] [--bom] [--output FILE]</translation>
    </message>
    <message id="                       [--on-question ok|cancel]">
        <source></source>
        <translation>                        [--on-question ok|cancel]</translation>
    </message>
    <message id="一个商品的明细账：起始日之前的期初结存，期间按日期排列的每一行单据及其后的结存，">
        <source></source>
        <translation>The stock card ("明细账") of one goods item: the opening balance before FROM, every document line</translation>
    </message>
    <message id="以及合计；统计方法与“stats --by-time 起始日 截止日 --with-opening”对这个商品的统计相同；">
        <source></source>
        <translation>of the period in date order with the balance after it, and the totals, counted as `stats --by-time FROM TO --with-opening` counts the item;</translation>
    </message>
    <message id="列为日期、单据号、货位、入库数量、出库数量、结存数量。">
        <source></source>
        <translation>columns "日期", "单据号", "货位", "入库数量", "出库数量", "结存数量".</translation>
    </message>
    <message id="  --goods 商品编号          商品编号，与按时间统计列出的相同">
        <source></source>
        <translation>  --goods NO                the goods number, as the by-time list shows it</translation>
    </message>
    <message id="  --location 编号           只列这个货位的行（personmanage_sort 的编号）">
        <source></source>
        <translation>  --location ID             only the lines of that location (an id of personmanage_sort)</translation>
    </message>
    <message id="  --from 日期、--to 日期    期间，YYYY-MM-DD">
        <source></source>
        <translation>  --from DAY, --to DAY      the period, YYYY-MM-DD</translation>
    </message>
    <message id="  --format 格式             table（默认）、csv、json、xlsx（需要 --output）或 pdf（按保存的">
        <source></source>
        <translation>  --format F                table (default), csv, json, xlsx (needs --output) or pdf (a report with the</translation>
    </message>
    <message id="                            打印设置排版、带结存图的报表；默认文件 stocktake-ledger.pdf）">
        <source></source>
        <translation>                            saved print settings and the chart; default file stocktake-ledger.pdf)</translation>
    </message>
    <message id="  --output 文件             写入该文件而不是标准输出">
        <source></source>
        <translation>  --output FILE             write FILE instead of standard output</translation>
    </message>
    <message id="  --on-question ok|cancel   pdf：窗口会询问时取哪个回答（默认 ok；cancel：不出 PDF）">
        <source></source>
        <translation>  --on-question ok|cancel   pdf: the answer to a question the window would ask (default ok; cancel: no PDF)</translation>
    </message>
    <message id="“%1”后面需要一个“YYYY-MM-DD”形式的日期">
        <source></source>
        <translation>%1 needs a day, YYYY-MM-DD</translation>
    </message>
    <message id="“%1”需要一个“YYYY-MM-DD”形式的日期，而不是“%2”">
        <source></source>
        <translation>%1 needs a day as YYYY-MM-DD, not "%2"</translation>
    </message>
    <message id="“--goods”后面需要一个商品编号">
        <source></source>
        <translation>--goods needs a goods number</translation>
    </message>
    <message id="“--location”后面需要一个货位编号">
        <source></source>
        <translation>--location needs a location id</translation>
    </message>
    <message id="“--location”需要由十进制数字组成的货位编号，而不是“%1”">
        <source></source>
        <translation>--location needs a location id of decimal digits, not "%1"</translation>
    </message>
    <message id="“--format”只能是“table”“csv”“json”“xlsx”或“pdf”，而不是“%1”">
        <source></source>
        <translation>--format must be table, csv, json, xlsx or pdf, not "%1"</translation>
    </message>
    <message id="请给出“%1”">
        <source></source>
        <translation>say %1</translation>
    </message>
    <message id="“--from”的日期在“--to”的日期之后">
        <source></source>
        <translation>the --from day lies after the --to day</translation>
    </message>
    <message id="                            [--exact] [--format pdf|csv|xlsx|table] [--bom] [--output 文件]">
        <source></source>
        <translation>                             [--exact] [--format pdf|csv|xlsx|table] [--bom] [--output FILE]</translation>
    </message>
    <message id="                            [--as-of 日期] [--exact] [--format table|csv|json|xlsx|pdf]">
        <source></source>
        <translation>                             [--as-of DATE] [--exact] [--format table|csv|json|xlsx|pdf]</translation>
    </message>
    <message id="“--format”只能是“pdf”“csv”“xlsx”或“table”，而不是“%1”">
        <source></source>
        <translation>--format must be pdf, csv, xlsx or table, not "%1"</translation>
    </message>
    <message id="盘点文件“%1”：%2 行盘点，按“%3”读取">
        <source></source>
        <translation>the counts file "%1": %2 count rows, read as %3</translation>
    </message>
    <message id="选项文件">
        <source></source>
        <translation>the option file</translation>
    </message>
    <message id="选项组">
        <source></source>
        <translation>the option group</translation>
    </message>
    <message id="字符集">
        <source></source>
        <translation>the character set</translation>
    </message>
    <message id="连接的等待时间">
        <source></source>
        <translation>the connect timeout</translation>
    </message>
    <message id="读取的等待时间">
        <source></source>
        <translation>the read timeout</translation>
    </message>
    <message id="写入的等待时间">
        <source></source>
        <translation>the write timeout</translation>
    </message>
    <message id="协议">
        <source></source>
        <translation>the protocol</translation>
    </message>
    <message id="无法为到%2的数据库客户端连接设置%1">
        <source></source>
        <translation>cannot set %1 of the MySQL client connection to %2</translation>
    </message>
</context>
</TS>
