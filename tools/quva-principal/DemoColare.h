#pragma once
// The court of the demo: the loopback court stand-in (127.0.0.1 only, on free ports) served with the
// court certificates of the demo folder (which zuv_dbtool makes and registers for the demo user),
// answering the demo user's certificate login with one representation of the certificate's holder
// (two, so that the user chooses one, with ZUVGO_DEMO_REPRESENTACOES=2), and the [COLARE] settings
// of the demo quva.ini pointed at it. It serves while the object lives.
#include <QString>

#include <memory>
#include <string>

class TColareSimulado;

class TColareDemo {
public:
    // Raises EZuvError when the demo folder holds no court certificates that serve.
    explicit TColareDemo(const QString &pastaDemo);
    ~TColareDemo();
    TColareDemo(const TColareDemo &) = delete;
    TColareDemo &operator=(const TColareDemo &) = delete;

    // Every court host of [COLARE] at the stand-in and the stand-in's authority as the trusted bundle.
    void EscreverConfiguracao(const QString &quvaIni) const;

    const TColareSimulado &Colare() const { return *m_colare; }
    // The representations reply of the demo court for a client certificate's RFC 2253 subject.
    static std::string RespostaRepresentacoes(const std::string &sujeitoCliente, int quantas = 1);

private:
    QString m_caminhoCA;
    std::unique_ptr<TColareSimulado> m_colare;
};
