/* The floor the status-line mode is measured against: a process that reads
 * its whole input in 8 KiB chunks and prints one line. */
#include <stdio.h>
#include <unistd.h>

int main(void)
{
    char buf[8192];
    size_t total = 0;
    ssize_t n;
    while ((n = read(0, buf, sizeof buf)) > 0)
        total += (size_t)n;
    printf("read %zu bytes\n", total);
    return 0;
}
