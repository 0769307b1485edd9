// The addresses a link may carry: http(s) with a host, or a mailto with an
// address; never credentials or control characters.
export function allowedLink(address) {
  if (typeof address !== 'string' || address.length > 4096) return false
  if (/[\u0000-\u001f\u007f-\u009f\u00ad\u0600-\u0605\u061c\u06dd\u070f\u200b-\u200f\u202a-\u202e\u2060-\u2064\u2066-\u206f\ufeff\ufff9-\ufffb]/.test(address)) return false
  let url
  try { url = new URL(address) } catch { return false }
  if (url.username || url.password) return false
  if (url.protocol === 'mailto:') return address.length > 7
  // The parser would take a host from "http:///x"; the address must name one.
  if (url.protocol === 'http:' || url.protocol === 'https:') return /^https?:\/\/[^/?#]/i.test(address) && url.hostname.length > 0
  return false
}
