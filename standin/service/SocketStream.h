#pragma once

#include <httplib.h>

#include <array>

namespace standin {

/// A connection's blocking, buffered stream. Shutting the socket down ends a read at once, however idle it was.
class SocketStream final : public httplib::Stream {
public:
    explicit SocketStream(socket_t socket) : m_socket(socket) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* data, size_t size) override;
    ssize_t write(const char* data, size_t size) override;
    /// The peer is always this machine, and nothing asks for more.
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return m_socket; }

private:
    static constexpr size_t BUFFER_SIZE = size_t{16} << 10;

    socket_t m_socket;
    std::array<char, BUFFER_SIZE> m_buffer{};
    size_t m_position = 0;
    size_t m_end = 0;
};

} // namespace standin
