#pragma once
#include <QMap>
// Shared fixture of the generation tests: a fresh accounting database with the tables the run reads,
// the program's dialog service replaced by a recording one, the wait windows shown, a recording
// progress listener and a generator with test writers.
#include "foundation/core/RecordingDialogService.h"
#include "generation/core/AguardeGeracao.h"
#include "generation/core/DmArqsBase.h"
#include "support/TestDatabases.h"

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <unistd.h>

// Readable QString in failure messages.
inline void PrintTo(const QString &s, std::ostream *os) {
    *os << '"' << s.toStdString() << '"';
}

// Creates a table when missing, else adds the columns it lacks (the shared scripts grow meanwhile).
void GarantirTabela(TFDConnection &c, const QString &tabela, const QStringList &colunas);
// Tables and the PEGA_NUMERO procedure the run's checks and corrections read.
void PreparaContabil(TFDConnection &c);
// Payroll tables of Tasmor.FDB.
void PreparaTasmor(TFDConnection &c);
// Bytes of a file.
QByteArray LeArquivo(const QString &caminho);
// Entry name -> uncompressed size of an archive; empty when it cannot be opened.
QMap<QString, qint64> EntradasZip(const QString &caminho);

// Texts of the wait windows shown while this object lives (a recording wait window is installed).
class TAguardesVistos {
public:
    TAguardesVistos();
    ~TAguardesVistos();
    QStringList Textos;
    bool Aberta() const { return m_janela->Aberta; }

private:
    struct TJanela : IJanelaAguardeGeracao {
        QStringList *Textos = nullptr;
        bool Aberta = false;
        void Mostrar(const QString &texto) override {
            *Textos << texto;
            Aberta = true;
        }
        void Fechar() override { Aberta = false; }
    };
    std::shared_ptr<TJanela> m_janela;
    std::shared_ptr<IJanelaAguardeGeracao> m_anterior;
};

class TProgressoGravado : public IProgressoGeracao {
public:
    QStringList Chamadas;
    std::function<void(const QString &)> AoChamar; // lets a test cancel at a given call

    void Registra(const QString &c) {
        Chamadas << c;
        if (AoChamar)
            AoChamar(c);
    }
    void LimparArquivos() override { Registra("LimparArquivos"); }
    void DefinirTotalArquivos(int n) override { Registra(QStringLiteral("DefinirTotalArquivos(%1)").arg(n)); }
    void IniciarArquivo(const QString &n) override { Registra(QStringLiteral("IniciarArquivo(%1)").arg(n)); }
    void DefinirTotalRegistros(int n) override {
        Registra(QStringLiteral("DefinirTotalRegistros(%1)").arg(n));
    }
    void AvancarRegistro() override { Registra("AvancarRegistro"); }
    void ConcluirArquivo(const QString &l, const QString &, const QString &t, const QString &s,
                         int i) override {
        Registra(QStringLiteral("ConcluirArquivo(%1|%2|%3|%4)").arg(l, t, s).arg(i));
    }
    void AtualizarErros(const QString &t) override { Registra(QStringLiteral("AtualizarErros(%1)").arg(t)); }
    void MostrarLogErros() override { Registra("MostrarLogErros"); }
};

// A database with one well-configured entity (1, court code 1, type 1, a budget row), the client
// record of 2026 with its municipality code, and an output folder.
class GeracaoTest : public ::testing::Test {
protected:
    void SetUp() override;
    std::unique_ptr<TDmArqsBase> NovoGerador(TPerfilGeracao perfil = TPerfilGeracao::Padrao2026());
    // Planning writer of a test file: one record per row of `sql` (columns EMPRESA, NOME), width 979.
    void RegistraEscritorTeste(TDmArqsBase &g, const QString &tipo, const QString &codigo,
                               const QString &sql);
    // The payroll database of the test, with its tables, handed to the generators it makes.
    TFDConnection &AbreTasmor() {
        tasmor = dbs.Connect(TSuiteDatabase::Tasmor);
        tasmor->Open();
        PreparaTasmor(*tasmor);
        usaTasmor = true;
        return *tasmor;
    }
    QString Pasta() const { return m_saida.path() + u'/'; }
    void Exec(const QString &sql, const QVariantMap &p = {}) { conn->ExecSQL(sql, p); }
    // What the run told the screen between the end of the file before `arquivo` and the start of
    // `arquivo` (empty when nothing came between them).
    QStringList ChamadasAntesDoArquivo(const QString &arquivo) const {
        const QStringList &c = progresso.Chamadas;
        const qsizetype inicio = c.indexOf(QStringLiteral("IniciarArquivo(%1)").arg(arquivo));
        if (inicio < 0)
            return {QStringLiteral("sem o arquivo ") + arquivo};
        qsizetype k = inicio;
        while (k > 0 && !c[k - 1].startsWith(QLatin1String("ConcluirArquivo(")))
            --k;
        return c.mid(k, inicio - k);
    }
    // Texts of the boxes shown so far, in order.
    QStringList Textos() const;

    TTestDatabases dbs;
    std::unique_ptr<TFDConnection> conn;
    std::unique_ptr<TFDConnection> tasmor;
    bool usaTasmor = false;
    TRecordingDialogService::TScope dialogos;
    TAguardesVistos aguardes;
    TProgressoGravado progresso;
    QTemporaryDir m_saida;
};

// While it lives, this thread's file access is checked as an ordinary user's: a superuser (the
// test machine's) is not stopped by folder permissions.
class TAcessoDeUsuarioComum {
public:
    TAcessoDeUsuarioComum() {
        if (::geteuid() == 0) {
            ::setfsgid(65534);
            ::setfsuid(65534);
            m_ativo = true;
        }
    }
    ~TAcessoDeUsuarioComum() {
        if (m_ativo) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }

private:
    bool m_ativo = false;
};

// Width of the test writer's records; its trailer is "99" + 971 spaces + the sequence.
constexpr int kLarguraTeste = 979;
