// The run identifier from an injected date and regional format, and the
// reference date read from a date page served by the test on 127.0.0.1.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "core/fecha_servidor.hpp"
#include "entorno_core.hpp"
#include "runtime/fechas.hpp"

namespace tervoxa::prueba {
namespace {

// ------------------------------------------------------------ identifier ---

Regional Con(Regional r, void (*cambia)(Regional&)) {
    // The format arrives by value, so the change stays in this copy and a table row can alter one
    // setting in place. The lambdas passed in capture nothing, which is what lets them convert to
    // a plain function pointer.
    cambia(r);
    return r;
}

// The expected strings fit one rule: date and time lose separators and designators, "01" is added,
// the result is cut at 16 characters and a hyphen follows each full group of four. For 10:15:30
// that is 06112013, 101530 and 01, giving 0611-2013-1015-3001. At midnight ten characters remain,
// so the text ends in "01-". Month first gives 1162013101530AM01, whose seventeenth character
// falls off.
TEST(Voucher, TableOfDatesAndRegionalFormats) {
    const double manana = DateSerial(2013, 11, 6) + TimeSerial(10, 15, 30);
    const double tarde = DateSerial(2013, 11, 6) + TimeSerial(22, 15, 30);
    // Without the leading zero this time adds 90503, five digits, so the identifier has 15
    // characters and its last group three: 0611-2013-9050-301.
    const double temprano = DateSerial(2013, 11, 6) + TimeSerial(9, 5, 3);
    struct Caso {
        const char* nombre;
        double fecha;
        Regional regional;
        const char* esperado;
    };
    const Caso casos[] = {
        {"morning, a.m.", manana, Regional::EsMX(), "0611-2013-1015-3001"},
        // The designators go: twelve hours later gives the same identifier.
        {"evening, p.m.", tarde, Regional::EsMX(), "0611-2013-1015-3001"},
        {"midnight has no time part", DateSerial(2013, 11, 6), Regional::EsMX(), "0611-2013-01-"},
        {"hour without leading zero", temprano, Con(Regional::EsMX(), [](Regional& r) { r.horaConCero = false; }),
         "0611-2013-9050-301"},
        {"designator with a blank inside", manana, Con(Regional::EsMX(), [](Regional& r) { r.am = "a. m."; }),
         "0611-2013-1015-30A."},
        {"24-hour clock", tarde, Regional::EsES(), "0611-2013-2215-3001"},
        {"month first; AM without points stays", manana, Regional::EnUS(), "1162-0131-0153-0AM0"},
    };
    // The row's name goes into the failure message, since the loop carries on after a mismatch.
    for (const auto& c : casos) EXPECT_EQ(ConstruyeVoucher(c.fecha, c.regional), c.esperado) << c.nombre;
}

// ---------------------------------------------------------- date service ---

// One-connection HTTP server on 127.0.0.1: answers with `respuesta` (or never
// answers when it is empty) and keeps the request line.
class ServidorFecha {
public:
    // When the constructor returns, the socket is already listening and the port is known. A
    // client may therefore connect before the thread reaches accept; the connection waits in the
    // queue.
    explicit ServidorFecha(std::string respuesta) : respuesta_(std::move(respuesta)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so parallel runs do not collide. The number has
        // to be read back with getsockname after bind.
        a.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 4);
        socklen_t n = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        puerto_ = ntohs(a.sin_port);
        // Started in the body and not in the initialiser list: fin_ and solicitud_ are declared
        // after hilo_ and must exist before the thread uses them.
        hilo_ = std::thread([this] { Atiende(); });
    }
    ~ServidorFecha() {
        // The order matters: the flag releases a thread that is holding back its answer, the
        // shutdown wakes one still waiting in accept, and the join comes last so the members
        // outlive the thread.
        fin_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        hilo_.join();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(puerto_); }
    // Filled before the reply is sent, so tests ask for it after FechaServidor has come back with
    // an answer.
    std::string Solicitud() const { return solicitud_; }

private:
    void Atiende() {
        const int c = ::accept(fd_, nullptr, nullptr);
        // Reached when the destructor shuts the listening socket down before a client came; the
        // thread then simply ends.
        if (c < 0) return;
        char buf[4096];
        std::string leido;
        // A request can arrive in several pieces, so reading goes on until the blank line that
        // closes the headers. A closed or failed connection ends the loop too.
        while (leido.find("\r\n\r\n") == std::string::npos) {
            const auto n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            leido.append(buf, static_cast<std::size_t>(n));
        }
        solicitud_ = leido.substr(0, leido.find("\r\n"));
        // With no reply to give, the connection is kept open and silent, so the client has to run
        // into its own time-out. The 10 ms poll keeps the destructor's wait short.
        if (!respuesta_.empty()) {
            ::send(c, respuesta_.data(), respuesta_.size(), MSG_NOSIGNAL);
        } else {
            while (!fin_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::close(c);
    }

    std::string respuesta_;
    int fd_ = -1;
    int puerto_ = 0;
    std::thread hilo_;
    // Atomic because the test's thread sets it while the server's thread polls it.
    std::atomic<bool> fin_{false};
    std::string solicitud_;
};

// The length is counted in bytes from the body itself, so a client can rely on it for a body of
// any size.
std::string Http(int codigo, const std::string& cuerpo) {
    return "HTTP/1.1 " + std::to_string(codigo) + " X\r\nContent-Type: text/xml\r\nContent-Length: " +
           std::to_string(cuerpo.size()) + "\r\nConnection: close\r\n\r\n" + cuerpo;
}

// The attributes are pasted in as they stand, so the caller supplies the single quotes. The schema
// part declares vGETDATE even when the row carries another attribute, which leaves the row as the
// one thing that varies.
std::string Recordset(const std::string& atributos) {
    return "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-"
           "00AA00C14882' xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'>\r\n"
           "<s:Schema id='RowsetSchema'><s:ElementType name='row' content='eltOnly'>"
           "<s:AttributeType name='vGETDATE' rs:number='1'><s:datatype dt:type='dateTime'/></s:AttributeType>"
           "</s:ElementType></s:Schema>\r\n<rs:data>\r\n<z:row " +
           atributos + "/>\r\n</rs:data>\r\n</xml>";
}

class FechaServidorTest : public EntornoCore {
protected:
    // The fallback is compared with the form runtime's clock, not the system's; equality needs
    // that clock to stand still between the two readings.
    double Local() { return Formas().Now().Serial(); }
};

TEST_F(FechaServidorTest, TheServicesAnswerIsTheReferenceDate) {
    ServidorFecha s(Http(200, Recordset("vGETDATE='2014-02-03T04:05:06'")));
    ctx->config.urlFecha = s.Base() + "/falcet/";
    const double f = FechaServidor(*ctx, std::chrono::milliseconds(2000));
    EXPECT_DOUBLE_EQ(f, DateSerial(2014, 2, 3) + TimeSerial(4, 5, 6));
    EXPECT_EQ(s.Solicitud(), "GET /falcet/FechaServer.asp HTTP/1.1");
}

// The afternoon hour is folded to twelve hours: 16:05:06 gives 040506, so the parts are 03022014,
// 040506 and 01. The address is set without a folder here, and the request still goes to /falcet/.
TEST_F(FechaServidorTest, TheVoucherComesFromTheServicesDate) {
    ServidorFecha s(Http(200, Recordset("vGETDATE='2014-02-03T16:05:06'")));
    ctx->config.urlFecha = s.Base();
    GeneraVoucher(*ctx);
    EXPECT_EQ(ctx->gsVoucher, "0302-2014-0405-0601");
    EXPECT_EQ(s.Solicitud(), "GET /falcet/FechaServer.asp HTTP/1.1");
}

TEST_F(FechaServidorTest, NoAnswerWithinTheTimeOutIsTheLocalClock) {
    ServidorFecha s("");
    ctx->config.urlFecha = s.Base() + "/falcet";
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_DOUBLE_EQ(FechaServidor(*ctx, std::chrono::milliseconds(300)), Local());
    // The server holds its silence until it is destroyed, so returning at all shows the time-out
    // worked. Three seconds against 300 ms leaves room for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(3));
}

TEST_F(FechaServidorTest, BadAnswersAreTheLocalClock) {
    // Each answer breaks at a different point: field missing, text that is no date, a 31 February,
    // no row, no XML, and a good body under status 500.
    const std::string respuestas[] = {
        Http(200, Recordset("vOTRA='2014-02-03T04:05:06'")),
        Http(200, Recordset("vGETDATE='no es una fecha'")),
        Http(200, Recordset("vGETDATE='2014-02-31T04:05:06'")),
        Http(200, "<xml><rs:data></rs:data></xml>"),
        Http(200, "esto no es xml <"),
        Http(500, Recordset("vGETDATE='2014-02-03T04:05:06'")),
    };
    for (const auto& r : respuestas) {
        // A server takes a single connection, so each answer needs a new one.
        ServidorFecha s(r);
        ctx->config.urlFecha = s.Base() + "/falcet";
        EXPECT_DOUBLE_EQ(FechaServidor(*ctx, std::chrono::milliseconds(2000)), Local()) << r;
    }
}

TEST_F(FechaServidorTest, UnsetOrUnreachableServiceIsTheLocalClock) {
    ctx->config.urlFecha.reset();
    EXPECT_DOUBLE_EQ(FechaServidor(*ctx), Local());
    EXPECT_FALSE(DireccionFechaServidor(*ctx));
    // A port nobody listens on.
    int puerto = 0;
    {
        // The inner block borrows a port from the system and gives it back on leaving. The address
        // stays in the configuration and then points at a port without a listener.
        ServidorFecha s(Http(200, ""));
        puerto = std::stoi(s.Base().substr(s.Base().rfind(':') + 1));
        ctx->config.urlFecha = "http://127.0.0.1:" + std::to_string(puerto);
        FechaServidor(*ctx, std::chrono::milliseconds(1000));  // takes the one connection
    }
    EXPECT_DOUBLE_EQ(FechaServidor(*ctx, std::chrono::milliseconds(500)), Local());
    // Only the web's own schemes are fetched.
    ctx->config.urlFecha = "file:///etc";
    EXPECT_DOUBLE_EQ(FechaServidor(*ctx, std::chrono::milliseconds(500)), Local());
}

TEST(FechaDeRecordset, ReadsTheFirstRowsField) {
    // The field name matches whatever its case, and a fraction of a second in the text is
    // accepted. Below, a date alone reads as midnight, and a row without its namespaces and
    // rs:data parent gives no date.
    EXPECT_DOUBLE_EQ(*LeeFechaDeRecordset(Recordset("vgetdate='2013-11-06T10:15:30.000'")),
                     DateSerial(2013, 11, 6) + TimeSerial(10, 15, 30));
    EXPECT_DOUBLE_EQ(*LeeFechaDeRecordset(Recordset("vGETDATE='2013-11-06'")), DateSerial(2013, 11, 6));
    EXPECT_FALSE(LeeFechaDeRecordset("<xml><z:row vGETDATE='2013-11-06T10:15:30'/></xml>"));
}

TEST(DireccionFecha, FolderFalcetAndThePage) {
    forms::Forms f(std::make_unique<forms::Headless>());
    Contexto c(HostHojalen(), Configuracion{}, f);
    // A last folder called falcet, in any case, is kept as spelled and gets just the page added;
    // otherwise the folder is added too. Trailing slashes, even two, are dropped first.
    c.config.urlFecha = "https://fechas.example/falcet";
    EXPECT_EQ(*DireccionFechaServidor(c), "https://fechas.example/falcet/FechaServer.asp");
    c.config.urlFecha = "https://fechas.example/";
    EXPECT_EQ(*DireccionFechaServidor(c), "https://fechas.example/falcet/FechaServer.asp");
    c.config.urlFecha = "https://fechas.example/sitio/Falcet//";
    EXPECT_EQ(*DireccionFechaServidor(c), "https://fechas.example/sitio/Falcet/FechaServer.asp");
}

}  // namespace
}  // namespace tervoxa::prueba
