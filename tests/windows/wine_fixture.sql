-- Documents of today on top of the sample database, for the Windows host
-- test: the window opens on today's dates, so a by-time statistic at once
-- finds these rows (and only these).
USE stocktake_sample;
INSERT INTO cl_rk (单据号, 开票日期, 经手人) VALUES ('WINE-RK1', CURDATE(), '王芳'), ('WINE-RK2', CURDATE(), '陈静');
INSERT INTO cl_rkmx (单据号, 商品编号, 数量, 货位) VALUES
  ('WINE-RK1', 'CL0001', 40, 'HW01'), ('WINE-RK1', 'CL0002', 25, 'HW01'), ('WINE-RK2', 'CL0003', 12, 'HW01');
INSERT INTO kqgl_lygl (单据号, 领用时间, 经手人) VALUES ('WINE-LY1', CONCAT(CURDATE(), ' 10:30:00'), '张伟');
INSERT INTO kqgl_lyglmx (单据号, 商品编号, 数量, 货位) VALUES ('WINE-LY1', 'CL0001', 15, 'HW01');
