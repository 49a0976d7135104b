-- History database (DUROHISTOR22.FDB): the clients' booked returns.
-- Run by scripts/create-databases right after the database is created.

CREATE TABLE HISTORICO (
  ID INTEGER NOT NULL,
  DATA DATE,
  VALIDADE DATE,
  SERVICO VARCHAR(30),
  FUNCIONARIO VARCHAR(30),
  OBS1 VARCHAR(30),
  OBS2 VARCHAR(30),
  CLIENTE INTEGER,
  CONSTRAINT PK_HISTORICO PRIMARY KEY (ID)
);

-- The row the generator statement selects from; one row only, or each draw
-- would advance the generator more than once.
CREATE TABLE GERAID (
  ID INTEGER NOT NULL,
  CONSTRAINT PK_GERAID PRIMARY KEY (ID),
  CONSTRAINT CK_GERAID_UMA_LINHA CHECK (ID = 1)
);

CREATE SEQUENCE HISTORICO;

-- The return schedule selects by due date; the client's history by client.
CREATE INDEX IX_HISTORICO_VALIDADE ON HISTORICO (VALIDADE);
CREATE INDEX IX_HISTORICO_CLIENTE ON HISTORICO (CLIENTE);

COMMIT;

INSERT INTO GERAID (ID) VALUES (1);

COMMIT;
