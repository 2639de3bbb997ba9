/*
 * Receives from the socket in blocks and hands the bytes out in the portions asked for, while
 * writes go straight through; a call interrupted by a signal is repeated.
 */
#include "standin/service/SocketStream.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace standin {

ssize_t SocketStream::read(char* data, size_t size) {
    if (m_position == m_end) {
        const ssize_t received = TEMP_FAILURE_RETRY(::recv(m_socket, m_buffer.data(), m_buffer.size(), 0));
        if (received <= 0)
            return received;
        m_position = 0;
        m_end = static_cast<size_t>(received);
    }
    const size_t count = std::min(size, m_end - m_position);
    std::copy_n(m_buffer.data() + m_position, count, data);
    m_position += count;
    return static_cast<ssize_t>(count);
}

ssize_t SocketStream::write(const char* data, size_t size) {
    // Without MSG_NOSIGNAL, writing to a peer that hung up would raise SIGPIPE, which ends the
    // process by default.
    return TEMP_FAILURE_RETRY(::send(m_socket, data, size, MSG_NOSIGNAL));
}

} // namespace standin
