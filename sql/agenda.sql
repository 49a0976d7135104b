-- Agenda database (Agenda22.FDB): the appointments.
-- Run by scripts/create-databases right after the database is created.

-- DATA is the text "dd/mm/yy"; a slot is DATA, ATENTENDE and HORA together.
CREATE TABLE AGENDA (
  ID INTEGER NOT NULL,
  DATA VARCHAR(8),
  HORA VARCHAR(5),
  ATENTENDE INTEGER,
  NOMECLI VARCHAR(30),
  FONE VARCHAR(18),
  SERVICO VARCHAR(20),
  NOMEATEN VARCHAR(20),
  OBS BLOB SUB_TYPE 1,
  CODCLI INTEGER,
  CONSTRAINT PK_AGENDA PRIMARY KEY (ID)
);

-- The row the generator statement selects from; one row only, or each draw
-- would advance the generator more than once.
CREATE TABLE GERAID (
  ID INTEGER NOT NULL,
  CONSTRAINT PK_GERAID PRIMARY KEY (ID),
  CONSTRAINT CK_GERAID_UMA_LINHA CHECK (ID = 1)
);

CREATE SEQUENCE AGENDA;

-- The agenda reads a day at a time and finds a slot by day, professional and time.
CREATE INDEX IX_AGENDA_HORARIO ON AGENDA (DATA, ATENTENDE, HORA);

COMMIT;

INSERT INTO GERAID (ID) VALUES (1);

COMMIT;
