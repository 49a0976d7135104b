#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include "support/ImpressaoQt.h"

#include <memory>

class QSqlQuery;

// The five database files of an installation.
QStringList arquivosDosBancos();

// The folder with the template databases of this test run, made once (under a
// lock, so parallel test processes share it) from sql/ by scripts/create-databases.
// The folder name carries a digest of the scripts, so a changed schema gets a new
// template.
QString pastaModelo();

// Each test gets its own data folder, <root>/salao with five fresh databases
// copied from the template; DUROMEK_DIR points at it while the test runs.
class BancoTeste : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString pastaRaiz() const;
    QString pastaSalao() const;
    QString arquivo(const QString& nome) const;

private:
    std::unique_ptr<QTemporaryDir> m_pasta;
    QByteArray m_duromekAnterior;
    bool m_tinhaDuromek = false;
};

// Rows read back with plain SQL on a database file (a connection of its own,
// closed after the read). Each row is keyed by the upper-case column name.
QList<QVariantMap> linhasSql(const QString& arquivoBanco, const QString& sql,
                             const QVariantList& parametros = {});

// The first column of the first row read back as linhasSql reads it; invalid
// when no row comes.
QVariant valorSql(const QString& arquivoBanco, const QString& sql,
                  const QVariantList& parametros = {});

// Runs one statement with plain SQL (for fixtures); fails the test on error.
void executaSql(const QString& arquivoBanco, const QString& sql,
                const QVariantList& parametros = {});

// Prepares the statement on the query, binds the parameters in order and runs it;
// an error fails the test and answers false.
bool executaConsulta(QSqlQuery& q, const QString& sql, const QVariantList& parametros = {});
