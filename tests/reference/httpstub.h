#pragma once
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// A one-answer HTTP server on 127.0.0.1 for the vessel list tests: it answers
// every request with the canned response (or, with stall set, with only the
// first part of it and then nothing), and closes itself after a few seconds
// whatever happens, so no test can leave it running.
class HttpStub : public QObject
{
public:
    QByteArray status = "200 OK";
    QByteArray body;
    bool stall = false;     // send headers and the first stallAfter bytes, then keep the line open
    int stallAfter = 0;
    bool silent = false;    // accept, but never answer
    QList<QByteArray> requests;  // request lines received

    HttpStub()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] { accept(); });
        QTimer::singleShot(15000, this, [this] { close(); });
    }
    ~HttpStub() override { close(); }

    QString url() const { return QStringLiteral("http://127.0.0.1:") + QString::number(m_server.serverPort()); }

    void close()
    {
        m_server.close();
        for (QTcpSocket* s : std::as_const(m_sockets))
            if (s)
                s->abort();
    }

private:
    void accept()
    {
        while (QTcpSocket* s = m_server.nextPendingConnection()) {
            m_sockets << s;
            s->setParent(this);
            connect(s, &QTcpSocket::readyRead, this, [this, s] { answer(s); });
        }
    }

    void answer(QTcpSocket* s)
    {
        QByteArray& buf = m_buffers[s];
        buf += s->readAll();
        if (!buf.contains("\r\n\r\n") || s->property("answered").toBool())
            return;
        s->setProperty("answered", true);
        requests << buf.left(buf.indexOf("\r\n"));
        if (silent)
            return;
        QByteArray head = "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\n";
        if (!stall)
            head += "Connection: close\r\n";
        head += "\r\n";
        s->write(head);
        if (stall) {
            s->write(body.left(stallAfter));
            return;
        }
        s->write(body);
        s->disconnectFromHost();
    }

    QTcpServer m_server;
    QList<QTcpSocket*> m_sockets;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};
