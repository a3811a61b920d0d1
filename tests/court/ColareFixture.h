#pragma once
// A court session pointed at a loopback court with mutual TLS: the test authority written to a
// temporary file as the trusted bundle, every host setting at the stand-in, and the test client
// certificate as the user's "A1" certificate (its key kept enciphered, as stored).
#include "colare-simulado/ColareSimulado.h"
#include "court/client/session/DMColarePrincipal.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

inline const TPkiTeste &Pki() {
    static const TPkiTeste pki;
    return pki;
}

inline QByteArray Bytes(const std::string &s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

class ColareLoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        anterior = QDir::currentPath();
        QDir::setCurrent(tmp.path());
        TPkiTeste::Gravar(CaminhoCA().toStdString(), Pki().CaPem);
        colare = std::make_unique<TColareSimulado>(Pki());
        sessao = std::make_unique<TDMColarePrincipal>(nullptr, Configuracao(colare->HostHttps()));
        sessao->SetCertificadoManager(std::make_unique<TCertificadoDigitalManager>(
            std::make_unique<TCertificadoUsuario>(RegistroA1()), TUsuarioQUVA::Create()));
    }
    void TearDown() override {
        sessao.reset();
        colare.reset();
        QDir::setCurrent(anterior);
    }

    QString CaminhoCA() const { return tmp.filePath("ca.pem"); }

    TColareConfiguracao Configuracao(const std::string &hostHttps) const {
        TColareConfiguracao c;
        const QString h = QString::fromStdString(hostHttps);
        c.HostEnvioOficial = h;
        c.HostEnvioTeste = h;
        c.HostPassaporteOficial = h;
        c.HostPassaporteTeste = h;
        // The stand-in's web service is plain http, which the setting must name.
        c.HostWebService = QString::fromStdString(colare ? "http://" + colare->HostHttp() : std::string());
        c.CABundle = CaminhoCA();
        return c;
    }

    // The test client certificate as the certificate configuration stores it.
    TCertificadoUsuario RegistroA1(const TParCertificado &par = Pki().Cliente) const {
        TCertificadoUsuario c;
        c.FCodUsu = "1";
        c.FCert_Tipo = "A1";
        // The two texts that hold the key are enciphered at rest.
        TEvCriptografa crip(TEvCriptografa::DefaultKey());
        crip.SetText(QString::fromStdString(par.CertificadoPem + par.ChavePem));
        c.FCert_CertPem = crip.CriptoBin().toLatin1();
        c.FCert_CertNoKeysPem = Bytes(par.CertificadoPem);
        crip.SetText(QString::fromStdString(par.ChavePem));
        c.FCert_ServerKey = crip.CriptoBin().toLatin1();
        return c;
    }

    // A session of its own with those settings and the fixture's user certificate.
    std::unique_ptr<TDMColarePrincipal> NovaSessao(const TColareConfiguracao &c) const {
        auto s = std::make_unique<TDMColarePrincipal>(nullptr, c);
        s->SetCertificadoManager(std::make_unique<TCertificadoDigitalManager>(
            std::make_unique<TCertificadoUsuario>(RegistroA1()), TUsuarioQUVA::Create()));
        return s;
    }

    TPedidoColare Unico() const {
        const auto pedidos = colare->Pedidos();
        EXPECT_EQ(pedidos.size(), 1u);
        return pedidos.empty() ? TPedidoColare() : pedidos.front();
    }

    QTemporaryDir tmp;
    QString anterior;
    std::unique_ptr<TColareSimulado> colare;
    std::unique_ptr<TDMColarePrincipal> sessao;
};
