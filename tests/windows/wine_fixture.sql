-- Documents of today for the Windows host test: the window opens on today's
-- dates, so a by-time statistic at once finds these rows. UTF-8 file, GBK
-- tables as the host's.
CREATE DATABASE IF NOT EXISTS stocktake_wine CHARACTER SET gbk COLLATE gbk_chinese_ci;
USE stocktake_wine;
CREATE TABLE kg_hpgl (
  货品编号 VARCHAR(20) NOT NULL PRIMARY KEY,
  品名 VARCHAR(60) NOT NULL,
  规格 VARCHAR(40) NOT NULL DEFAULT '',
  单位 VARCHAR(10) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=gbk;
INSERT INTO kg_hpgl (货品编号, 品名) VALUES ('CL0001', '冷轧钢板'), ('CL0002', '镀锌钢板'), ('CL0003', '不锈钢管');
CREATE TABLE personmanage_sort (
  id INT NOT NULL PRIMARY KEY,
  类别编号 VARCHAR(20) NOT NULL,
  类别名称 VARCHAR(40) NOT NULL,
  类别 VARCHAR(20) NOT NULL DEFAULT '货位'
) ENGINE=InnoDB DEFAULT CHARSET=gbk;
INSERT INTO personmanage_sort (id, 类别编号, 类别名称) VALUES (1, 'HW01', '一号库');
CREATE TABLE cl_rk (
  单据号 VARCHAR(20) NOT NULL PRIMARY KEY,
  开票日期 DATE NOT NULL,
  经手人 VARCHAR(20) NOT NULL DEFAULT '',
  供应商 VARCHAR(40) NOT NULL DEFAULT '',
  备注 VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=gbk;
CREATE TABLE cl_rkmx (
  序号 INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  单据号 VARCHAR(20) NOT NULL,
  商品编号 VARCHAR(20) NOT NULL DEFAULT '',
  数量 DECIMAL(12,2) NOT NULL DEFAULT 0,
  单价 DECIMAL(12,2) NOT NULL DEFAULT 0,
  货位 VARCHAR(20) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=gbk;
CREATE TABLE kqgl_lygl (
  单据号 VARCHAR(20) NOT NULL PRIMARY KEY,
  领用时间 DATETIME NOT NULL,
  经手人 VARCHAR(20) NOT NULL DEFAULT '',
  部门 VARCHAR(40) NOT NULL DEFAULT '',
  备注 VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=gbk;
CREATE TABLE kqgl_lyglmx (
  序号 INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  单据号 VARCHAR(20) NOT NULL,
  商品编号 VARCHAR(20) NOT NULL DEFAULT '',
  数量 DECIMAL(12,2) NOT NULL DEFAULT 0,
  单价 DECIMAL(12,2) NOT NULL DEFAULT 0,
  货位 VARCHAR(20) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=gbk;
INSERT INTO cl_rk (单据号, 开票日期, 经手人) VALUES ('RK1', CURDATE(), '王芳'), ('RK2', CURDATE(), '陈静');
INSERT INTO cl_rkmx (单据号, 商品编号, 数量, 货位) VALUES
  ('RK1', 'CL0001', 40, 'HW01'), ('RK1', 'CL0002', 25, 'HW01'), ('RK2', 'CL0003', 12, 'HW01');
INSERT INTO kqgl_lygl (单据号, 领用时间, 经手人) VALUES ('LY1', CONCAT(CURDATE(), ' 10:30:00'), '张伟');
INSERT INTO kqgl_lyglmx (单据号, 商品编号, 数量, 货位) VALUES ('LY1', 'CL0001', 15, 'HW01');
