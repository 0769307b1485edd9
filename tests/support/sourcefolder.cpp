namespace tarvio::test {

// Alone in its file, with nothing included: the clone's folder is compiled
// in here only, so the rest of the support library reads the same in every
// clone.
const char* sourceDirFallback()
{
    return TARVIO_SOURCE_DIR_FALLBACK;
}

} // namespace tarvio::test
