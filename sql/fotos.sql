-- Pictures database (DUROFOTOS22.FDB): the professionals' pictures.
-- Run by scripts/create-databases right after the database is created.
-- Its IDs come from the generator FOTOS of the main database, so this one
-- holds no generator and no generator row.

-- CODIGO is the professional's code plus 1000000, seven digits.
CREATE TABLE FOTOS (
  ID INTEGER NOT NULL,
  CODIGO VARCHAR(10),
  FOTO BLOB SUB_TYPE 0,
  CONSTRAINT PK_FOTOS PRIMARY KEY (ID)
);

CREATE INDEX IX_FOTOS_CODIGO ON FOTOS (CODIGO);

COMMIT;
